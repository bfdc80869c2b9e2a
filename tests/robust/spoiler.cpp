/*
 * Wraps a server's replies so that chosen members arrive damaged. The interceptor works on a
 * decoded copy, and a Walker goes down it through the record descriptions, asks of each member
 * whether it is to be harmed, and either damages it or walks on into it. The choice hangs on the
 * member's name, the seed and the odds, not on the order of the replies.
 */
#include "tests/robust/spoiler.h"

#include "protocol/descriptions.h"
#include "protocol/wire.h"

namespace Vorn::Drive {
namespace {

enum class Harm { Blank, Negative, Huge, None };

// An unsigned number wraps, so -7 comes out near the top of its range: 4294967289 in 32 bits.
template <class T>
requires std::is_arithmetic_v<T>
void Damage(T& number, Harm harm) {
    const T huge = std::floating_point<T> ? static_cast<T>(1e30) : std::numeric_limits<T>::max();
    number = harm == Harm::Blank ? T{} : harm == Harm::Huge ? huge : static_cast<T>(-7);
}

template <Enumeration T>
void Damage(T& value, Harm harm) {
    value = static_cast<T>(harm == Harm::Blank ? 0 : harm == Harm::Huge ? 9999 : -7);
}

void Damage(DateTime& time, Harm harm) {
    time = harm == Harm::Huge ? DateTime::FromUnixSeconds(DateTime::MAX_UNIX_SECONDS) : DateTime{};
}

void Damage(String& text, Harm harm) {
    text = harm == Harm::Blank ? String() : harm == Harm::Huge ? String(std::string(2000, 'W')) : "../<size=-7>{9}{";
}

template <class T>
void Damage(Ref<T>& record, Harm) {
    record = nullptr;
}

template <class Keys>
void Damage(Union<Keys>& value, Harm) {
    value = {};
}

// An emptied list has no items left to harm. The other harms keep the length and strike every
// item, so a list of records becomes one of nulls.
template <class T>
void Damage(List<T>& list, Harm harm) {
    if (harm == Harm::Blank) list = {};
    for (T& item : list) Damage(item, harm);
}

class Walker {
public:
    Walker(uint32_t seed, uint32_t oneIn) : seed(seed), oneIn(oneIn) {}

    void Walk(auto&) {}

    template <class T>
    void Walk(List<T>& list) {
        for (T& item : list) Walk(item);
    }

    template <class T>
    void Walk(Ref<T>& record) {
        if (!record) return;
        Description<T>::ForEachMember(*record, [&](const char* name, auto& member) {
            // Without these the game mostly ends at its login, and the rest would go untried.
            constexpr bool VITAL = std::same_as<T, GameData> || std::same_as<T, Update> || ResponseRecord<T>;
            // With oneIn at 10, a vital member is harmed at odds of one in 40.
            const Harm harm = HarmTo(fmt::format("{}.{}", Description<T>::NAME, name), VITAL ? 4 * oneIn : oneIn);
            harm == Harm::None ? Walk(member) : Damage(member, harm);
        });
    }

    void Walk(IResponse& response) {
        AllRecords::ForEachIn<ResponseKeys>([&]<class T>(int) {
            Ref<T> record = response.As<T>();
            Walk(record);
        });
    }

private:
    Harm HarmTo(const std::string& member, uint32_t rarity) {
        if (const auto known = harms.find(member); known != harms.end()) return known->second;
        std::mt19937_64 chance{std::hash<std::string>{}(member) + seed};
        // The second draw gives 0 to 2, so a member picked for harm never gets None.
        const Harm harm = chance() % rarity == 0 ? static_cast<Harm>(chance() % 3) : Harm::None;
        constexpr const char* NAMES[]{"blank", "negative", "huge"};
        // Named and flushed before the damage is done, so that a crash that follows still leaves
        // the name in the output.
        if (harm != Harm::None) fmt::print("Spoiled {}: {}\n", member, NAMES[static_cast<int>(harm)]);
        std::fflush(stdout);
        return harms[member] = harm;
    }

    uint32_t seed;
    uint32_t oneIn;
    std::map<std::string, Harm> harms;
};

}  // namespace

Server::Interceptor Spoiler(Spoil what, uint32_t seed, uint32_t oneIn) {
    return [what, walker = Walker(seed, oneIn)](const std::function<BaseRes()>& respond) mutable {
        // A deep copy, since a reply shares records with the server.
        BaseRes reply = *Decode<BaseRes>(Encode(respond()));
        // A table reply passes unharmed under Spoil::Replies, and any other reply does under
        // Spoil::Tables.
        if (reply.Response.Is<GameDataRes>() == (what == Spoil::Tables)) {
            walker.Walk(reply.Response);
            walker.Walk(reply.Update);
        }
        return reply;
    };
}

}  // namespace Vorn::Drive
