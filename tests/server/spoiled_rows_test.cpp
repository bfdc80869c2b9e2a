#include <deque>

#include <fmt/format.h>

#include "protocol/wire.h"
#include "server/store/store.h"
#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using enum ResourceType;
using Bound = AccountBindRes::BindResultType;
using Code = Common::ResponseCode;

// A value spoiled on disk, as SQL; none for a row that is gone.
struct Spoil {
    const char* name;
    const char* value;
};

// Of a blob, in which `{0}` stands for the column.
const Spoil SPOILS[] = {{"cut", "substr({0}, 1, length({0}) / 2)"},
                        {"garbled", "zeroblob(length({0}))"},
                        // An array of no members, which reads as a record that lacks every one.
                        {"empty", "x'90'"},
                        {"nil", "x'c0'"},
                        {"null", "NULL"},
                        {"gone", nullptr}};

const char* const ACCOUNT_COLUMNS[] = {"info", "state", "storage", "ledger"};

constexpr const char* PASSED_OVER = "cannot be read";

// What the server logs during its life, which ends with the test's if need be.
class Log {
public:
    Log() { testing::internal::CaptureStderr(); }
    ~Log() { Lines(); }

    int Count(std::string_view part) {
        int found = 0;
        for (size_t at = Lines().find(part); at != std::string::npos; at = lines.find(part, at + 1)) ++found;
        return found;
    }

private:
    const std::string& Lines() {
        if (!taken) lines = testing::internal::GetCapturedStderr();
        taken = true;
        return lines;
    }

    bool taken = false;
    std::string lines;
};

// Players besides the test's own.
class Players : public ServerTest {
protected:
    Client& Join(const LoginReq& request = {}) {
        Client& player = players.emplace_back(server.Port());
        player.LogIn(request);
        return player;
    }

    // The same player on a new connection.
    Client& Return(const Client& before) {
        Client& player = players.emplace_back(server.Port());
        player.LogIn(player.WithCredential(before.account.Guid));
        return player;
    }

    void GiveTrophies(Client& player, int amount) {
        server.Arrange([uid = player.account.Uid, amount](Player& each) {
            if (each.Uid() == uid) Grant(each, Resource::WithAmount(Trophy, amount));
        });
        player.Ask(SessionUpdateReq{});
    }

    std::deque<Client> players;
};

// Players, one of whose rows is spoiled as the test's parameter says; a spoil of no value deletes instead.
class Spoiling : public Players, public testing::WithParamInterface<Spoil> {
protected:
    bool Gone() const { return GetParam().value == nullptr; }
};

class SpoiledRows : public Spoiling {
protected:
    // An empty storage is one without presets, which reads.
    bool Spoils(std::string_view column) const {
        return column != "storage" || std::string_view(GetParam().name) != "empty";
    }

    // Behind the server's back, while it runs.
    void Spoil(const char* table, const char* column, int64_t uid) {
        Database file(folder.path / "accounts.sqlite", "");
        const std::string sql = Gone() ? fmt::format("DELETE FROM {} WHERE uid = ?", table)
                                       : fmt::format("UPDATE {} SET {} = {} WHERE uid = ?", table, column,
                                                     fmt::format(fmt::runtime(GetParam().value), column));
        EXPECT_EQ(file.Run(sql.c_str(), uid), 1) << sql;
    }
};

TEST_P(SpoiledRows, ASearchPassesOverARecordingAndFindsAnother) {
    SkipTutorial();
    Client& rival = Join();
    Client& seeker = Join();
    client.Fight(UNHARMED, 0);
    rival.Fight(UNHARMED, 0);
    Spoil("recordings", "game", client.account.Uid);

    Log log;
    for (int search = 0; search < 3; ++search) {
        EXPECT_EQ(seeker.Ask(BattleSearchReq{}).Enemy->UserInfo->Uid, rival.account.Uid);
    }
    EXPECT_EQ(log.Count(PASSED_OVER), Gone() ? 0 : 1);
}

TEST_P(SpoiledRows, ARankingPassesOverAStanding) {
    Client& rival = Join();
    // Ahead of the shipped opponents.
    GiveTrophies(client, 9000);
    GiveTrophies(rival, 8000);
    Spoil("standings", "player", client.account.Uid);

    Log log;
    for (Client* asking : {&Join(), &rival}) {
        RankRes ranking = asking->Ask(RankReq{RankReq::RankType::Current});
        auto uidOf = [](const Ref<RankInfo>& rank) { return rank->UserDetailInfo->CachedUserInfo->Uid; };
        EXPECT_EQ(std::ranges::count(ranking.RankInfo, client.account.Uid, uidOf), 0);
        EXPECT_EQ(uidOf(ranking.RankInfo.front()), rival.account.Uid);
        EXPECT_EQ(ranking.RankInfo.front()->Rank, 1);
        EXPECT_EQ(ranking.MyRankInfo != nullptr, asking == &rival);
    }
    EXPECT_EQ(log.Count(PASSED_OVER), Gone() ? 0 : 1);
}

// Each ranked player's first request of a new week closes the season, which reads all of its standings.
TEST_P(SpoiledRows, TheWeeksTurnPassesOverAStandingAndClosesTheSeasonForTheOthers) {
    Client& spoiled = Join();
    Client& third = Join();
    GiveTrophies(client, 5000);
    GiveTrophies(spoiled, 4500);
    GiveTrophies(third, 4000);
    Spoil("standings", "player", spoiled.account.Uid);
    now += state.SeasonDescInfo->LeftTime + HOUR;

    const std::tuple<Client*, int> expected[] = {{&client, 1}, {&third, 2}, {&spoiled, 0}};
    for (const auto& [before, rank] : expected) {
        Client& again = Return(*before);
        EXPECT_EQ(again.User().PrevRank, rank);
        const UserMailInfo* mail = Find(again.state.UserMailInfo, &UserMailInfo::Title, String("season_title"));
        EXPECT_EQ(mail ? mail->Arg1 : "none", rank ? std::to_string(rank) : "none");
        EXPECT_GT(again.User().CurrentSeason, before->User().CurrentSeason);
    }
}

TEST_P(SpoiledRows, AFriendWhoJoinsPassesOverInvitersWhoseAccountsCannotBeRead) {
    client.Ask(InviteReq{{"ann", "bea"}});
    for (const char* column : ACCOUNT_COLUMNS) {
        if (!Spoils(column)) continue;
        Client& inviter = Join();
        inviter.Ask(InviteReq{{"ann", "bea"}});
        Spoil("accounts", column, inviter.account.Uid);
    }
    EXPECT_EQ(Join().Ask(AccountBindReq{.FacebookId = "ann"}).BindResult, Bound::Ok);
    EXPECT_EQ(Join({.FacebookId = "bea"}).account.FacebookId, "bea");
    Skip(1);
    EXPECT_EQ(client.User().JoinCount, 2);
}

TEST_P(SpoiledRows, AnIdentityHeldByAnAccountThatCannotBeReadIsStillHeldAndOneOfNoAccountIsFree) {
    for (const char* column : ACCOUNT_COLUMNS) {
        if (!Spoils(column)) continue;
        SCOPED_TRACE(column);
        Client& asking = Join();
        Client& holder = Join({.GoogleId = column});
        Spoil("accounts", column, holder.account.Uid);
        EXPECT_EQ(holder.Send(SessionUpdateReq{}).Common->Code, Code::Fault) << "a player's own account";
        if (!Gone()) {
            AccountBindRes bind = asking.Ask(AccountBindReq{.GoogleId = column});
            EXPECT_EQ(bind.BindResult, Bound::UsedId);
            EXPECT_FALSE(bind.UsedIdUserInfo);
            EXPECT_EQ(Client(server.Port()).Send(LoginReq{.GoogleId = column}).Common->Code, Code::Fault);
            continue;
        }
        EXPECT_GT(Join().account.Uid, holder.account.Uid) << "a gone account's number is given again";
        EXPECT_EQ(asking.Ask(AccountBindReq{.GoogleId = column}).BindResult, Bound::Ok);
        EXPECT_EQ(Join().Ask(AccountBindReq{.GoogleId = column}).UsedIdUserInfo->Uid, asking.account.Uid);
        EXPECT_EQ(Join({.GoogleId = column}).account.Uid, asking.account.Uid);
        EXPECT_GT(Return(holder).account.Uid, holder.account.Uid) << "the guid of a gone account opens a new one";
    }
}

// An account of no more than its number and its player's name.
Account Bare(int64_t uid, std::string name = "") {
    return {.info = {.Uid = uid}, .state = {.UserInfo = UserInfo{.Uid = uid, .Name = std::move(name)}}};
}

// Far more than any message may make, though their nils unpack to less than a message may hold.
constexpr size_t TOO_MANY = 4 << 20;

template <class T>
List<Ref<T>> Absent(size_t count) {
    return std::vector<Ref<T>>(count);
}

TEST(StoredRows, NoneIsWrittenThatCouldNotBeReadBackAndWhatWasThereStays) {
    TemporaryFolder folder;
    Store store(folder.path);
    const Ref<UserInfo> user = UserInfo{.Uid = 1, .TrophyPoint = 10};
    const Account account{.info = {.Uid = 1}, .state = {.UserInfo = user}};
    const BattleInfo game{.UserInfo = user, .UserDeck = UserDeckInfo{.TowerInfo = TowerInfo{}}, .Puzzle = PuzzleInfo{}};
    const UserDetailInfo standing{user, UserDeckInfo{}};
    store.Add(account);
    store.Record(game);
    store.SetStanding(1, standing);

    auto withState = [&](Update state) { return Account{.info = account.info, .state = std::move(state)}; };
    // Texts are not counted among what a message makes, but one this long is more than a message may hold.
    const String tooLong(std::string(9 << 20, 'n'));
    const std::function<void()> refused[] = {
        [&] { store.Save({.info = {.Uid = 1, .FacebookName = tooLong}, .state = account.state}); },
        [&] { store.Save(withState({.UserInfo = user, .UserMailInfo = Absent<UserMailInfo>(TOO_MANY)})); },
        [&] {
            store.Save({account.info, account.state, {.Presets = Absent<UserDeckPreset>(TOO_MANY)}});
        },
        [&] { store.Save(withState({})); },
        [&] {
            store.SetStanding(1, {user, UserDeckInfo{.UnitInfos = Absent<UnitInfo>(TOO_MANY)}});
        },
        [&] {
            store.SetStanding(1, {user, nullptr});
        }};
    for (size_t each = 0; each < std::size(refused); ++each) EXPECT_THROW(refused[each](), std::runtime_error) << each;

    const Account kept = store.Load(1);
    EXPECT_EQ(Encode(kept.info), Encode(account.info));
    EXPECT_EQ(Encode(kept.storage), Encode(account.storage));
    EXPECT_EQ(Encode(kept.state), Encode(account.state));
    const List<Ref<BattleInfo>> games = store.Recordings(UserInfo{.Uid = 2, .TrophyPoint = 10}, false, 0);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(Encode(games[0]), Encode(game));
    const List<Ref<UserDetailInfo>> standings = store.Standings(1);
    ASSERT_EQ(standings.size(), 1u);
    EXPECT_EQ(Encode(standings[0]), Encode(standing));
}

TEST(StoredRows, AnIdentityIsBoundAnewOnlyOnceItsAccountIsGone) {
    TemporaryFolder folder;
    Store store(folder.path);
    for (int64_t uid : {1, 2}) store.Add(Bare(uid));
    store.Bind(Identity::Google, "g", 1);
    EXPECT_ANY_THROW(store.Bind(Identity::Google, "g", 2));
    EXPECT_EQ(store.Owner(Identity::Google, "g"), 1);

    Database(folder.path / "accounts.sqlite", "").Run("DELETE FROM accounts WHERE uid = 1");
    EXPECT_EQ(store.Owner(Identity::Google, "g"), std::nullopt);
    store.Bind(Identity::Google, "g", 2);
    EXPECT_EQ(store.Owner(Identity::Google, "g"), 2);
}

using ServedRows = ServerTest;

// Rows of other accounts, each of which reads but lacks a member that the server reads in it.
TEST_F(ServedRows, ARecordingOrStandingThatLacksWhatIsReadInItIsPassedOver) {
    SkipTutorial();
    client.Fight(UNHARMED, 0);
    std::vector<int64_t> others;
    for (int each = 0; each < 6; ++each) {
        Client other(server.Port());
        other.LogIn();
        others.push_back(other.account.Uid);
    }
    const Ref<UserInfo> user = UserInfo{.Uid = others[0]};
    const Ref<UserDeckInfo> deck = UserDeckInfo{.TowerInfo = state.UserDeckInfo->TowerInfo};
    const Ref<PuzzleInfo> puzzle = PuzzleInfo{};
    const BattleInfo games[] = {{.UserDeck = deck, .Puzzle = puzzle},
                                {.UserInfo = user, .Puzzle = puzzle},
                                {.UserInfo = user, .UserDeck = UserDeckInfo{}, .Puzzle = puzzle},
                                {.UserInfo = user, .UserDeck = deck}};
    const UserDetailInfo standings[] = {{.UserDeck = deck}, {.CachedUserInfo = user}};
    Database file(folder.path / "accounts.sqlite", "");
    auto uid = others.begin();
    for (const BattleInfo& game : games) file.Run("INSERT INTO recordings VALUES (?, 0, 0, ?)", *uid++, Encode(game));
    for (const UserDetailInfo& standing : standings) {
        file.Run("INSERT INTO standings VALUES (?, ?, 9000, ?)", client.User().CurrentSeason, *uid++, Encode(standing));
    }

    Log log;
    Client other(server.Port());
    other.LogIn();
    EXPECT_EQ(other.Ask(BattleSearchReq{}).Enemy->UserInfo->Uid, client.account.Uid);
    EXPECT_LE(other.Ask(RankReq{RankReq::RankType::Current}).RankInfo.front()->UserDetailInfo->CachedUserInfo->Uid, 0);
    EXPECT_EQ(log.Count(PASSED_OVER), std::ssize(games) + std::ssize(standings));
}

// An account whose deck names a unit that it does not hold can field no match, yet it still holds its identities.
TEST_F(ServedRows, ABindToAnIdOfAnAccountThatCannotFieldItsDeckNamesItsPlayer) {
    client.Ask(AccountBindReq{.GoogleId = "g"});
    Database file(folder.path / "accounts.sqlite", "");
    Rows row = file.Query("SELECT state FROM accounts WHERE uid = ?", client.account.Uid);
    ASSERT_TRUE(row.Next());
    Update spoiled = *Decode<Update>(row.Blob(0));
    spoiled.UserInfo->UnitDeck1 = -1;
    file.Run("UPDATE accounts SET state = ? WHERE uid = ?", Encode(spoiled), client.account.Uid);

    Client other(server.Port());
    other.LogIn();
    AccountBindRes bind = other.Ask(AccountBindReq{.GoogleId = "g"});
    EXPECT_EQ(bind.BindResult, Bound::UsedId);
    EXPECT_EQ(bind.UsedIdUserInfo->Uid, client.account.Uid);
}

INSTANTIATE_TEST_SUITE_P(Each, SpoiledRows, testing::ValuesIn(SPOILS),
                         [](const auto& spoil) { return std::string(spoil.param.name); });

TEST(StoredRows, ANewAccountNeverReplacesAStoredOneAndOnlyAStoredOneIsSaved) {
    TemporaryFolder folder;
    Store store(folder.path);
    store.Add(Bare(1, "Ann"));
    EXPECT_THROW(store.Add(Bare(1, "Bea")), std::runtime_error);
    EXPECT_THROW(store.Save(Bare(2, "Cid")), std::runtime_error);
    EXPECT_EQ(store.Load(1).User().Name, "Ann");
    EXPECT_EQ(store.Uids(), std::vector<int64_t>{1});
}

// A file from before the numbers given were kept goes on after its accounts, as it did.
TEST(StoredRows, AFileOfEarlierAccountsGivesNumbersAfterThem) {
    TemporaryFolder folder;
    for (int64_t uid : {1, 3}) Store(folder.path).Add(Bare(uid));
    Database(folder.path / "accounts.sqlite", "").Run("DROP TABLE account_numbers");
    EXPECT_EQ(Store(folder.path).NewUid(), 4);
}

// A record of the last number given that is spoiled counts as none, and the rows still name the numbers taken.
TEST(StoredRows, ASpoiledRecordOfTheLastNumberGivenStillGivesAFreeOne) {
    for (const char* last : {"NULL", "'x'", "x'01'", "-5", "1e19", "0.5"}) {
        SCOPED_TRACE(last);
        TemporaryFolder folder;
        Store store(folder.path);
        for (int64_t uid : {1, 2}) store.Add(Bare(uid));
        Database(folder.path / "accounts.sqlite", "")
            .Run(fmt::format("UPDATE account_numbers SET last = {}", last).c_str());
        EXPECT_EQ(store.NewUid(), 3);
    }
}

// Of the number of an account in a row of another table, in which `{0}` stands for the number of the player whose row
// it is and `{1}` for that of the test's own player; none for a row whose account is gone.
const Spoil MISNUMBERS[] = {{"null", "NULL"},
                            // Both read as the other player's number where they are taken for an integer.
                            {"text", "'{1}x'"},
                            {"blob", "CAST({1} AS BLOB)"},
                            {"negative", "-{0}"},
                            // A real past the largest integer, which is read as the largest.
                            {"beyond", "1e19"},
                            {"largest", "9223372036854775807"},
                            // What the next newcomer would be given if nothing else named it.
                            {"ahead", "(SELECT max(uid) + 1 FROM accounts)"},
                            {"gone", nullptr}};

class Misnumbered : public Spoiling {
protected:
    Misnumbered() { client.Ask(NameReq{"Ann"}); }

    // Behind the server's back: every row of the table that names the owner, or the owner's account.
    void Spoil(const char* table, const Client& owner) {
        Database file(folder.path / "accounts.sqlite", "");
        const std::string sql =
            Gone() ? "DELETE FROM accounts WHERE uid = ?"
                   : fmt::format("UPDATE {} SET uid = {} WHERE uid = ?", table,
                                 fmt::format(fmt::runtime(GetParam().value), owner.account.Uid, client.account.Uid));
        EXPECT_GE(file.Run(sql.c_str(), owner.account.Uid), 1) << sql;
    }

    std::set<int64_t> Taken() const {
        std::set<int64_t> taken{client.account.Uid};
        for (const Client& player : players) taken.insert(player.account.Uid);
        return taken;
    }

    // Each has a number that nobody had and keeps its account, and the test's own player keeps theirs.
    std::vector<Client*> ExpectNewcomersTakeNoStoredAccount() {
        const std::set<int64_t> taken = Taken();
        std::vector<Client*> newcomers;
        for (const char* name : {"Bea", "Cid"}) {
            newcomers.push_back(&Join());
            newcomers.back()->Ask(NameReq{name});
            EXPECT_FALSE(taken.contains(newcomers.back()->account.Uid)) << newcomers.back()->account.Uid;
        }
        for (const Client* newcomer : {newcomers[0], newcomers[1], &client}) {
            const Client& again = Return(*newcomer);
            EXPECT_EQ(again.account.Uid, newcomer->account.Uid);
            EXPECT_EQ(again.User().Name, newcomer->User().Name);
        }
        return newcomers;
    }
};

TEST_P(Misnumbered, AnIdentityOfNoAccountIsFreeAndANewcomerTakesNoStoredAccount) {
    Client& owner = Join({.GoogleId = "g"});
    owner.Ask(AccountBindReq{.FacebookId = "f"});
    Spoil("identities", owner);

    ExpectNewcomersTakeNoStoredAccount();
    const std::set<int64_t> taken = Taken();
    EXPECT_FALSE(taken.contains(Return(owner).account.Uid)) << "the guid opens a new account";
    Client& found = Join({.FacebookId = "f"});
    EXPECT_FALSE(taken.contains(found.account.Uid)) << "the id opens a new account";
    EXPECT_EQ(found.account.FacebookId, "f");
    Client& binder = Join();
    EXPECT_EQ(binder.Ask(AccountBindReq{.GoogleId = "g"}).BindResult, Bound::Ok);
    EXPECT_EQ(Join({.GoogleId = "g"}).account.Uid, binder.account.Uid);
}

TEST_P(Misnumbered, AnInvitationOfNoAccountThanksNobodyAndANewcomerInheritsNone) {
    Client& owner = Join();
    Client& inviter = Join();
    for (Client* each : {&owner, &inviter}) each->Ask(InviteReq{{"fay"}});
    Spoil("invitations", owner);

    std::vector<Client*> others = ExpectNewcomersTakeNoStoredAccount();
    others.push_back(&client);
    if (!Gone()) others.push_back(&owner);
    {
        Log log;
        Join({.FacebookId = "fay"});
        EXPECT_EQ(log.Count(PASSED_OVER), 0) << "an account was looked for under a number that is none";
    }
    auto joinsOf = [](Client& player) {
        player.Ask(SessionUpdateReq{});
        return player.User().JoinCount;
    };
    EXPECT_EQ(joinsOf(inviter), 1);
    for (Client* other : others) EXPECT_EQ(joinsOf(*other), 0) << other->account.Uid;
}

TEST_P(Misnumbered, ARecordingOfNoAccountIsPassedOverAndANewcomerInheritsNone) {
    SkipTutorial();
    Client& owner = Join();
    Client& rival = Join();
    for (Client* each : {&owner, &rival}) each->Fight(UNHARMED, 0);
    Spoil("recordings", owner);

    std::vector<Client*> seekers = ExpectNewcomersTakeNoStoredAccount();
    seekers.push_back(&client);
    for (Client* seeker : seekers) {
        for (int search = 0; search < 4; ++search) {
            EXPECT_EQ(seeker->Ask(BattleSearchReq{}).Enemy->UserInfo->Uid, rival.account.Uid);
        }
    }
}

TEST_P(Misnumbered, AStandingOfNoAccountIsPassedOverAndANewcomerInheritsNone) {
    Client& owner = Join();
    // Ahead of the shipped opponents.
    GiveTrophies(owner, 9000);
    GiveTrophies(client, 8000);
    Spoil("standings", owner);

    std::vector<Client*> askers = ExpectNewcomersTakeNoStoredAccount();
    askers.push_back(&client);
    for (Client* asking : askers) {
        const RankRes ranking = asking->Ask(RankReq{RankReq::RankType::Current});
        auto uidOf = [](const Ref<RankInfo>& rank) { return rank->UserDetailInfo->CachedUserInfo->Uid; };
        EXPECT_EQ(std::ranges::count(ranking.RankInfo, owner.account.Uid, uidOf), 0);
        EXPECT_EQ(uidOf(ranking.RankInfo.front()), client.account.Uid);
        EXPECT_EQ(ranking.MyRankInfo != nullptr, asking == &client);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Misnumbered, testing::ValuesIn(MISNUMBERS),
                         [](const auto& spoil) { return std::string(spoil.param.name); });

using AccountNumbers = Players;

// The last account and its identities are removed behind the server's back, and then all that names the next.
TEST_F(AccountNumbers, ANumberIsGivenOnlyOnce) {
    Client& owner = Join();
    owner.Ask(InviteReq{{"fay"}});
    GiveTrophies(owner, 9000);
    Database file(folder.path / "accounts.sqlite", "");
    for (const char* table : {"accounts", "identities"}) {
        file.Run(fmt::format("DELETE FROM {} WHERE uid = ?", table).c_str(), owner.account.Uid);
    }

    Client& newcomer = Join();
    EXPECT_GT(newcomer.account.Uid, owner.account.Uid);
    EXPECT_FALSE(newcomer.Ask(RankReq{RankReq::RankType::Current}).MyRankInfo);
    Join({.FacebookId = "fay"});
    newcomer.Ask(SessionUpdateReq{});
    EXPECT_EQ(newcomer.User().JoinCount, 0);

    for (const char* table : {"accounts", "identities", "recordings", "standings", "invitations", "support_messages"}) {
        file.Run(fmt::format("DELETE FROM {} WHERE uid = ?", table).c_str(), newcomer.account.Uid);
    }
    EXPECT_GT(Join().account.Uid, newcomer.account.Uid);
}

// The friend's account is removed behind the server's back, and the friend comes again by the same social login.
TEST_F(AccountNumbers, AnInviterIsThankedOnceForAFriendWhoJoinsTwice) {
    Client& inviter = Join();
    inviter.Ask(InviteReq{{"fay"}});
    const int64_t first = Join({.FacebookId = "fay"}).account.Uid;
    Database(folder.path / "accounts.sqlite", "").Run("DELETE FROM accounts WHERE uid = ?", first);
    EXPECT_GT(Join({.FacebookId = "fay"}).account.Uid, first);
    inviter.Ask(SessionUpdateReq{});
    EXPECT_EQ(inviter.User().JoinCount, 1);
}

}  // namespace
}  // namespace Vorn::Server
