/*
 * Implements weighted draws, random numbers for the whole process, and AES calls that throw on
 * failure. Each Probability has its own generator and takes no lock, while the shared RandomMgr
 * locks around its draws.
 */
#include "frame/kelmo/common.h"

#include "codec/crypto.h"

namespace Vorn::Kelmo::Common {
namespace {

std::vector<uint8_t> OrThrow(std::optional<std::vector<uint8_t>> bytes) {
    if (!bytes) throw std::invalid_argument("The key, the IV or the padding is wrong");
    return std::move(*bytes);
}

}  // namespace

Probability::Probability(std::span<const int> probs, std::optional<uint32_t> seed)
    : table(probs), random(seed ? *seed : std::random_device{}()) {}

int Probability::NextValue() {
    return table.Draw([this](int64_t max) {
        // The distribution includes both ends, hence max - 1; the clamp keeps the range valid when
        // max is 0.
        return std::uniform_int_distribution<int64_t>{0, std::max<int64_t>(max - 1, 0)}(random);
    });
}

int RandomMgr::Next(int min, int max) {
    const std::lock_guard lock{mutex};
    // The upper end is excluded: Next(0, 3) gives 0, 1 or 2. An empty or reversed range gives min.
    return max <= min ? min : std::uniform_int_distribution{min, max - 1}(random);
}

float RandomMgr::Next(float min, float max) {
    const std::lock_guard lock{mutex};
    return static_cast<float>(min + (max - min) * std::uniform_real_distribution{}(random));
}

std::vector<uint8_t> AesUtil::Encrypt(Bytes buffer, Bytes key, Bytes iv) {
    return OrThrow(Codec::AesEncrypt(buffer, key, iv));
}

std::vector<uint8_t> AesUtil::Decrypt(Bytes buffer, Bytes key, Bytes iv) {
    return OrThrow(Codec::AesDecrypt(buffer, key, iv));
}

}  // namespace Vorn::Kelmo::Common
