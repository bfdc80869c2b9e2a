#pragma once

#include <utility>

#include "server/rules/chance.h"
#include "server/store/store.h"
#include "server/tables/tables.h"

namespace Vorn::Server {

// Thrown by a rule that turns a request down. Whatever the request had changed until then is taken back.
struct Refusal : std::runtime_error {
    // The reason is a term under "Server/".
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* reason) {
    if (!holds) throw Refusal(reason);
}

template <class Row, class Member, class Value>
Row& Need(const List<Ref<Row>>& rows, Member Row::*member, const Value& value, const char* reason = "NOT_FOUND") {
    Row* row = Find(rows, member, value);
    Require(row != nullptr, reason);
    return *row;
}

template <class Row>
const Row& ById(const List<Ref<Row>>& rows, int id) {
    return Need(rows, &Row::Id, id);
}

template <class Row>
Row& Owned(const List<Ref<Row>>& rows, int64_t seq) {
    return Need(rows, &Row::Seq, seq, "NOT_OWNED");
}

// An account during one request, with all that the rules need.
struct Player : Account {
    // A client's countdown may end a moment before the server's; it is not refused for that.
    static constexpr double GRACE_SECONDS = 1;

    const ConstantsData& Constants() const { return *tables.ConstantsData; }
    const LeagueData& League() const { return ById(tables.LeagueData, User().LeagueId); }
    int64_t NextSeq() { return ++ledger.lastSeq; }
    bool Reached(double moment) const { return moment <= now + GRACE_SECONDS; }
    int SecondsUntil(double moment) const { return static_cast<int>(std::max(0.0, moment - now)); }
    DateTime Date() const { return DateTime::FromUnixSeconds(static_cast<int64_t>(now)); }

    // Queues a window for the next time the lobby opens.
    void Announce(DisplayInfo::DisplayType type, RewardInfo reward = {}) {
        state.DisplayInfo.push_back(DisplayInfo{type, std::move(reward)});
    }

    const Tables& tables;
    Store& store;
    Chance& chance;
    double now;
};

}  // namespace Vorn::Server
