#include "server/store/store.h"

#include <nlohmann/json.hpp>

#include "protocol/wire.h"

namespace Vorn::Server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Match, kind, id, blitz, playerTowerHp, enemyTowerHp, enemyTrophies)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ledger, lastSeq, match, tallies, orders, delivered, invited,
                                                keysOffered)

namespace {

// Records are stored in their wire form, which reads on when members are appended.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, info BLOB, state BLOB, storage BLOB, ledger BLOB);
    CREATE TABLE IF NOT EXISTS identities (kind INTEGER, id TEXT, uid INTEGER, PRIMARY KEY (kind, id));
    CREATE TABLE IF NOT EXISTS recordings (
        uid INTEGER, blitz INTEGER, trophies INTEGER, game BLOB, PRIMARY KEY (uid, blitz));
    CREATE TABLE IF NOT EXISTS standings (
        season INTEGER, uid INTEGER, trophies INTEGER, player BLOB, PRIMARY KEY (season, uid));
    CREATE TABLE IF NOT EXISTS transactions (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS invitations (friend TEXT, uid INTEGER, PRIMARY KEY (friend, uid));
    CREATE TABLE IF NOT EXISTS support_messages (uid INTEGER, text TEXT);
)";

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "accounts.sqlite";
}

std::vector<int64_t> Integers(Rows rows) {
    std::vector<int64_t> values;
    while (rows.Next()) values.push_back(rows.Integer(0));
    return values;
}

template <class Record>
List<Ref<Record>> Records(Rows rows) {
    List<Ref<Record>> records;
    while (rows.Next()) records.push_back(Decode<Record>(rows.Blob(0)));
    return records;
}

}  // namespace

Store::Store(const std::filesystem::path& folder) : database(FileIn(folder), SCHEMA) {}

int64_t Store::NewUid() {
    return Integers(database.Query("SELECT coalesce(max(uid), 0) + 1 FROM accounts")).front();
}

std::vector<int64_t> Store::Uids() {
    return Integers(database.Query("SELECT uid FROM accounts"));
}

Account Store::Load(int64_t uid) {
    Rows row = database.Query("SELECT info, state, storage, ledger FROM accounts WHERE uid = ?", uid);
    if (!row.Next()) throw std::runtime_error("database: no account " + std::to_string(uid));
    std::span<const uint8_t> ledger = row.Blob(3);
    return {.info = *Decode<AccountInfo>(row.Blob(0)),
            .state = *Decode<Update>(row.Blob(1)),
            .storage = *Decode<UserStorageInfo>(row.Blob(2)),
            .ledger = nlohmann::json::from_msgpack(ledger.begin(), ledger.end()).get<Ledger>()};
}

void Store::Save(const Account& account) {
    database.Run("INSERT OR REPLACE INTO accounts VALUES (?, ?, ?, ?, ?)", account.Uid(), Encode(account.info),
                 Encode(account.state), Encode(account.storage), nlohmann::json::to_msgpack(account.ledger));
}

std::optional<int64_t> Store::Owner(Identity kind, std::string_view id) {
    Rows row = database.Query("SELECT uid FROM identities WHERE kind = ? AND id = ?", static_cast<int>(kind), id);
    return row.Next() ? std::optional(row.Integer(0)) : std::nullopt;
}

void Store::Bind(Identity kind, std::string_view id, int64_t uid) {
    database.Run("INSERT INTO identities VALUES (?, ?, ?)", static_cast<int>(kind), id, uid);
}

void Store::Record(const BattleInfo& game) {
    database.Run("INSERT OR REPLACE INTO recordings VALUES (?, ?, ?, ?)", game.UserInfo->Uid, game.IsBlitz,
                 game.UserInfo->TrophyPoint, Encode(game));
}

List<Ref<BattleInfo>> Store::Recordings(const UserInfo& seeker, bool blitz, int range) {
    return Records<BattleInfo>(
        database.Query("SELECT game FROM recordings WHERE uid != ?1 AND blitz = ?2 AND abs(trophies - ?3) <= ?4 "
                       "ORDER BY abs(trophies - ?3) LIMIT 10",
                       seeker.Uid, blitz, seeker.TrophyPoint, range));
}

void Store::SetStanding(int season, const UserDetailInfo& player) {
    database.Run("INSERT OR REPLACE INTO standings VALUES (?, ?, ?, ?)", season, player.CachedUserInfo->Uid,
                 player.CachedUserInfo->TrophyPoint, Encode(player));
}

List<Ref<UserDetailInfo>> Store::Standings(int season) {
    return Records<UserDetailInfo>(
        database.Query("SELECT player FROM standings WHERE season = ? ORDER BY trophies DESC, uid", season));
}

bool Store::AddTransaction(std::string_view id) {
    return database.Run("INSERT OR IGNORE INTO transactions VALUES (?)", id) > 0;
}

void Store::AddSupportMessage(int64_t uid, std::string_view text) {
    database.Run("INSERT INTO support_messages VALUES (?, ?)", uid, text);
}

void Store::AddInvitation(int64_t uid, std::string_view friendId) {
    database.Run("INSERT OR IGNORE INTO invitations VALUES (?, ?)", friendId, uid);
}

std::vector<int64_t> Store::TakeInviters(std::string_view friendId) {
    return Integers(database.Query("DELETE FROM invitations WHERE friend = ? RETURNING uid", friendId));
}

}  // namespace Vorn::Server
