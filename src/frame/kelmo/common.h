#pragma once

#include <mutex>
#include <optional>
#include <random>
#include <span>

#include "frame/alias_table.h"
#include "frame/extensions.h"
#include "protocol/wire.h"

// The general-purpose library: the part that needs no scene.
namespace Vorn::Kelmo {

struct Constants {
    static constexpr const char* TAG_DEV = "DevOnly";
    static constexpr const char* SHADER_MULTIPLIER = "_HighlightMultiplier";
    static constexpr const char* SHADER_EMISSION_COLOR = "_EmissionColor";
    static constexpr const char* SHADER_GRAYSCALE = "_Grayscale";
    static constexpr const char* SHADER_COLOR = "_Color";
};

namespace Common {

// Draws indices by their weights. Without a seed it takes one from the system.
class Probability {
public:
    explicit Probability(std::span<const int> probs, std::optional<uint32_t> seed = std::nullopt);

    int NextValue();
    int Count() const { return table.n; }

private:
    AliasTable table;
    std::mt19937_64 random;
};

template <class T>
class Gacha {
public:
    struct Item {
        T Data;
        int Weight;
    };

    int Total = 0;  // Of all that was added: drawing does not lower it.
    std::vector<Item> Picks;

    void AddData(T data, int weight) {
        Picks.push_back({std::move(data), weight});
        Total += weight;
    }

    // Nothing when there are too few items. With `exclude`, a drawn item leaves Picks.
    std::optional<std::vector<T>> Pick(int count, bool exclude = false) {
        if (Picks.empty() || std::ssize(Picks) < count) return std::nullopt;
        std::vector<T> drawn;
        while (std::ssize(drawn) < count) {
            std::vector<int> weights;
            for (const Item& item : Picks) weights.push_back(item.Weight);
            const auto picked = Picks.begin() + Probability{weights}.NextValue();
            drawn.push_back(picked->Data);
            if (exclude) Picks.erase(picked);
        }
        return drawn;
    }

    Gacha Clone() const { return *this; }
};

// One for the whole process, on any thread. A T with a private constructor befriends this.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

class RandomMgr : public Singleton<RandomMgr> {
public:
    int Next() { return Next(std::numeric_limits<int>::max()); }
    int Next(int max) { return Next(0, max); }
    int Next(int min, int max);
    float Next(float min, float max);

private:
    std::mutex mutex;
    std::mt19937 random{std::random_device{}()};
};

// Both throw for a wrong key, IV or padding.
namespace AesUtil {

using Bytes = std::span<const uint8_t>;
std::vector<uint8_t> Encrypt(Bytes buffer, Bytes key, Bytes iv);
std::vector<uint8_t> Decrypt(Bytes buffer, Bytes key, Bytes iv);

}  // namespace AesUtil

namespace MessageUtil {

template <class T>
std::vector<uint8_t> Pack(const T& record) {
    return Encode(record);
}

template <class T>
Ref<T> Unpack(std::span<const uint8_t> bytes) {
    return Decode<T>(bytes);
}

}  // namespace MessageUtil
}  // namespace Common
}  // namespace Vorn::Kelmo

namespace Vorn::KelmoStack::Common::CommonExt {

template <class T>
T Clamp(const T& value, const T& min, const T& max) {
    return value < min ? min : max < value ? max : value;
}

using Extensions::Remap;

}  // namespace Vorn::KelmoStack::Common::CommonExt
