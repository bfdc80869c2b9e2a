#pragma once

#include <map>
#include <set>

#include "protocol/records.h"

namespace Vorn::Server {

// The match that has been started and not yet reported.
struct Match {
    static constexpr int CROWNS = 3;

    enum class Kind { None, Competition, Stage, Challenge };

    Kind kind = Kind::None;
    // What the report has to name: the opponent record's guid, or the stage's id as text.
    std::string id;
    bool blitz = false;
    int playerTowerHp = 0;
    int enemyTowerHp = 0;
    int enemyTrophies = 0;
};

// What the server remembers of an account that no client is told.
struct Ledger {
    int64_t lastSeq = 0;
    Match match;
    std::map<FinishCond, int> tallies;
    // The products of announced store purchases, by the purchase's number.
    std::map<int64_t, int> orders;
    std::set<int64_t> delivered;
    std::set<std::string> invited;
    bool keysOffered = false;
};

struct Account {
    int64_t Uid() const { return info.Uid; }
    UserInfo& User() const { return *state.UserInfo; }

    // Without the guid, of which only a fingerprint is kept.
    AccountInfo info;
    // All that a client holds a copy of. A running timer holds the moment it ends, not the seconds left.
    Update state;
    UserStorageInfo storage;
    Ledger ledger;
};

}  // namespace Vorn::Server
