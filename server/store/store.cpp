#include "server/store/store.h"

#include <fmt/format.h>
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
    CREATE TABLE IF NOT EXISTS account_numbers (last INTEGER);
    INSERT INTO account_numbers SELECT (SELECT coalesce(max(uid), 0) FROM accounts)
        WHERE NOT EXISTS (SELECT * FROM account_numbers);
)";

// The least number above the last one given that no row names. Only integers name a number: a text or a blob sorts
// above all of them, and a real is no account's. One past the largest integer comes out as a real, which is never the
// least while an integer is free.
constexpr const char* NEXT_UID = R"(
    WITH given(last) AS (SELECT coalesce(max(last), 0) FROM account_numbers WHERE typeof(last) = 'integer' AND last >= 0),
    taken(uid) AS (SELECT uid FROM given, (
            SELECT uid FROM accounts UNION ALL SELECT uid FROM identities UNION ALL SELECT uid FROM recordings
            UNION ALL SELECT uid FROM standings UNION ALL SELECT uid FROM invitations
            UNION ALL SELECT uid FROM support_messages)
        WHERE typeof(uid) = 'integer' AND uid > last)
    SELECT min(next) FROM (SELECT last + 1 AS next FROM given UNION ALL SELECT uid + 1 FROM taken)
    WHERE next NOT IN (SELECT uid FROM taken)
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

// What the rules take for granted in a stored record, beyond its form.
template <class Record>
bool IsWhole(const Record&) {
    return true;
}

bool IsWhole(const Update& state) {
    return state.UserInfo != nullptr;
}

// An absent deck reads as one without a tower.
bool IsWhole(const BattleInfo& game) {
    return game.UserInfo && game.UserDeck->TowerInfo && game.Puzzle;
}

bool IsWhole(const UserDetailInfo& player) {
    return player.CachedUserInfo && player.UserDeck;
}

// Throws DecodeError.
template <class Record>
Ref<Record> Read(std::span<const uint8_t> bytes) {
    Ref<Record> record = Decode<Record>(bytes);
    if (!record || !IsWhole(*record)) throw DecodeError("A stored record lacks what the server reads in it");
    return record;
}

// What could not be read back would fail whoever reads it next, so it is refused before it is written.
template <class Record>
std::vector<uint8_t> Storable(const Record& record) {
    std::vector<uint8_t> bytes = Encode(record);
    try {
        Read<Record>(bytes);
    } catch (const DecodeError& error) {
        throw std::runtime_error(fmt::format("database: not written, since it would not read back: {}", error.what()));
    }
    return bytes;
}

Ledger ReadLedger(std::span<const uint8_t> bytes) {
    return nlohmann::json::from_msgpack(bytes.begin(), bytes.end()).get<Ledger>();
}

}  // namespace

Store::Store(const std::filesystem::path& folder) : database(FileIn(folder), SCHEMA) {}

// A number is given once, and never one that a row already names, so that a newcomer takes nobody's account,
// identities, invitations or standings.
int64_t Store::NewUid() {
    Rows next = database.Query(NEXT_UID);
    if (!next.Next() || !next.IsInteger(0)) throw std::runtime_error("database: no account number is left");
    const int64_t uid = next.Integer(0);
    database.Run("DELETE FROM account_numbers");
    database.Run("INSERT INTO account_numbers VALUES (?)", uid);
    return uid;
}

std::vector<int64_t> Store::Uids() {
    return Integers(database.Query("SELECT uid FROM accounts"));
}

Account Store::Load(int64_t uid) {
    Rows row = database.Query("SELECT info, state, storage, ledger FROM accounts WHERE uid = ?", uid);
    if (!row.Next()) throw std::runtime_error("database: no account " + std::to_string(uid));
    Account account{.info = *Read<AccountInfo>(row.Blob(0)),
                    .state = *Read<Update>(row.Blob(1)),
                    .storage = *Read<UserStorageInfo>(row.Blob(2)),
                    .ledger = ReadLedger(row.Blob(3))};
    if (account.Uid() != uid) throw DecodeError("A stored account names another");
    return account;
}

std::optional<Account> Store::LoadOther(int64_t uid) {
    try {
        return Load(uid);
    } catch (const std::exception& error) {
        PassOver(fmt::format("account {}", uid), error.what());
        return std::nullopt;
    }
}

void Store::Add(const Account& account) {
    database.Run("INSERT INTO accounts VALUES (?, ?, ?, ?, ?)", account.Uid(), Storable(account.info),
                 Storable(account.state), Storable(account.storage), nlohmann::json::to_msgpack(account.ledger));
}

void Store::Save(const Account& account) {
    const int changed = database.Run("UPDATE accounts SET info = ?, state = ?, storage = ?, ledger = ? WHERE uid = ?",
                                     Storable(account.info), Storable(account.state), Storable(account.storage),
                                     nlohmann::json::to_msgpack(account.ledger), account.Uid());
    if (changed != 1) throw std::runtime_error("database: no account " + std::to_string(account.Uid()));
}

std::optional<int64_t> Store::Owner(Identity kind, std::string_view id) {
    Rows row = database.Query(
        "SELECT accounts.uid, quote(identities.uid) FROM identities LEFT JOIN accounts "
        "ON accounts.uid = identities.uid WHERE kind = ? AND id = ?",
        static_cast<int>(kind), id);
    if (!row.Next()) return std::nullopt;
    if (row.IsInteger(0)) return row.Integer(0);
    PassOver(fmt::format("an identity of account {}", row.Text(1)), "no such account");
    return std::nullopt;
}

void Store::Bind(Identity kind, std::string_view id, int64_t uid) {
    database.Run(
        "DELETE FROM identities WHERE kind = ? AND id = ? "
        "AND NOT EXISTS (SELECT * FROM accounts WHERE accounts.uid = identities.uid)",
        static_cast<int>(kind), id);
    database.Run("INSERT INTO identities VALUES (?, ?, ?)", static_cast<int>(kind), id, uid);
}

// Rows of a record and of its account's number.
template <class Record>
List<Ref<Record>> Store::Readable(Rows rows, std::string_view kind) {
    List<Ref<Record>> records;
    while (rows.Next()) {
        try {
            records.push_back(Read<Record>(rows.Blob(0)));
        } catch (const DecodeError& error) {
            PassOver(fmt::format("the {} of account {}", kind, rows.Integer(1)), error.what());
        }
    }
    return records;
}

void Store::PassOver(const std::string& row, std::string_view reason) {
    if (!passedOver.insert(row).second) return;
    fmt::print(stderr, "database: passing over {}, which cannot be read: {}\n", row, reason);
}

// A recording is made only of a match's log, a few windows of six counts, and of what its account already holds, so
// it always reads back.
void Store::Record(const BattleInfo& game) {
    database.Run("INSERT OR REPLACE INTO recordings VALUES (?, ?, ?, ?)", game.UserInfo->Uid, game.IsBlitz,
                 game.UserInfo->TrophyPoint, Encode(game));
}

List<Ref<BattleInfo>> Store::Recordings(const UserInfo& seeker, bool blitz, int range) {
    return Readable<BattleInfo>(
        database.Query("SELECT game, uid FROM recordings WHERE uid != ?1 AND blitz = ?2 AND abs(trophies - ?3) <= ?4 "
                       "AND EXISTS (SELECT * FROM accounts WHERE accounts.uid = recordings.uid) "
                       "ORDER BY abs(trophies - ?3) LIMIT 10",
                       seeker.Uid, blitz, seeker.TrophyPoint, range),
        blitz ? "blitz recording" : "recording");
}

void Store::SetStanding(int season, const UserDetailInfo& player) {
    database.Run("INSERT OR REPLACE INTO standings VALUES (?, ?, ?, ?)", season, player.CachedUserInfo->Uid,
                 player.CachedUserInfo->TrophyPoint, Storable(player));
}

List<Ref<UserDetailInfo>> Store::Standings(int season) {
    return Readable<UserDetailInfo>(
        database.Query(
            "SELECT player, uid FROM standings WHERE season = ? "
            "AND EXISTS (SELECT * FROM accounts WHERE accounts.uid = standings.uid) ORDER BY trophies DESC, uid",
            season),
        fmt::format("standing in season {}", season));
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

// An invitation that names no account is taken with the others, for nobody.
std::vector<int64_t> Store::TakeInviters(std::string_view friendId) {
    Rows rows = database.Query(
        "DELETE FROM invitations WHERE friend = ? "
        "RETURNING (SELECT uid FROM accounts WHERE accounts.uid = invitations.uid)",
        friendId);
    std::vector<int64_t> inviters;
    while (rows.Next()) {
        if (rows.IsInteger(0)) inviters.push_back(rows.Integer(0));
    }
    return inviters;
}

}  // namespace Vorn::Server
