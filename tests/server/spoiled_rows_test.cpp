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

// A blob spoiled on disk, as SQL in which `{0}` stands for the column; none for a row that is gone.
struct Spoil {
    const char* name;
    const char* value;
};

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

class SpoiledRows : public ServerTest, public testing::WithParamInterface<Spoil> {
protected:
    bool Gone() const { return GetParam().value == nullptr; }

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
    store.Save(account);
    store.Record(game);
    store.SetStanding(1, standing);

    auto withState = [&](Update state) { return Account{.info = account.info, .state = std::move(state)}; };
    auto withPuzzle = [&](Ref<PuzzleInfo> puzzle) {
        return BattleInfo{.UserInfo = user, .UserDeck = game.UserDeck, .Puzzle = std::move(puzzle)};
    };
    // Texts are not counted among what a message makes, but one this long is more than a message may hold.
    const String tooLong(std::string(9 << 20, 'n'));
    const std::function<void()> refused[] = {
        [&] { store.Save({.info = {.Uid = 1, .FacebookName = tooLong}, .state = account.state}); },
        [&] { store.Save(withState({.UserInfo = user, .UserMailInfo = Absent<UserMailInfo>(TOO_MANY)})); },
        [&] {
            store.Save({account.info, account.state, {.Presets = Absent<UserDeckPreset>(TOO_MANY)}});
        },
        [&] { store.Save(withState({})); },
        [&] { store.Record(withPuzzle(PuzzleInfo{.ChainRecords = Absent<PuzzleInfo::ChainRecord>(TOO_MANY)})); },
        [&] { store.Record(withPuzzle(nullptr)); },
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
    for (int64_t uid : {1, 2}) store.Save({.info = {.Uid = uid}, .state = {.UserInfo = UserInfo{.Uid = uid}}});
    store.Bind(Identity::Google, "g", 1);
    EXPECT_ANY_THROW(store.Bind(Identity::Google, "g", 2));
    EXPECT_EQ(store.Owner(Identity::Google, "g"), 1);

    Database(folder.path / "accounts.sqlite", "").Run("DELETE FROM accounts WHERE uid = 1");
    EXPECT_EQ(store.Owner(Identity::Google, "g"), std::nullopt);
    store.Bind(Identity::Google, "g", 2);
    EXPECT_EQ(store.Owner(Identity::Google, "g"), 2);
}

using ServedRows = ServerTest;

// A report of so many absent chain records that it is just read, while the recording made of it would not be.
TEST_F(ServedRows, AReportThatWouldBeStoredUnreadableCostsNoOtherPlayerTheirSearch) {
    SkipTutorial();
    BattleReportReq report{Report(UNHARMED, 0), client.Ask(BattleSearchReq{}).Enemy->BattleGuid};
    auto withChain = [&](size_t count) {
        report.BattleReport->PlayerPuzzle->ChainRecords = Absent<PuzzleInfo::ChainRecord>(count);
        return BaseReq{.Request = report};
    };
    size_t read = 0;
    for (size_t step = TOO_MANY; step > 0; step /= 2) {
        try {
            Decode<BaseReq>(Encode(withChain(read + step)));
            read += step;
        } catch (const DecodeError&) {
        }
    }
    withChain(read);

    Log log;
    client.Send(report);
    Client other(server.Port());
    other.LogIn();
    other.Ask(BattleSearchReq{});
    client.Ask(SessionUpdateReq{});
    EXPECT_EQ(log.Count(PASSED_OVER), 0);
}

// Rows of accounts that need not exist, each of which reads but lacks a member that the server reads in it.
TEST_F(ServedRows, ARecordingOrStandingThatLacksWhatIsReadInItIsPassedOver) {
    SkipTutorial();
    client.Fight(UNHARMED, 0);
    const Ref<UserInfo> user = UserInfo{.Uid = 100};
    const Ref<UserDeckInfo> deck = UserDeckInfo{.TowerInfo = state.UserDeckInfo->TowerInfo};
    const Ref<PuzzleInfo> puzzle = PuzzleInfo{};
    const BattleInfo games[] = {{.UserDeck = deck, .Puzzle = puzzle},
                                {.UserInfo = user, .Puzzle = puzzle},
                                {.UserInfo = user, .UserDeck = UserDeckInfo{}, .Puzzle = puzzle},
                                {.UserInfo = user, .UserDeck = deck}};
    const UserDetailInfo standings[] = {{.UserDeck = deck}, {.CachedUserInfo = user}};
    Database file(folder.path / "accounts.sqlite", "");
    int64_t uid = 100;
    for (const BattleInfo& game : games) file.Run("INSERT INTO recordings VALUES (?, 0, 0, ?)", uid++, Encode(game));
    for (const UserDetailInfo& standing : standings) {
        file.Run("INSERT INTO standings VALUES (?, ?, 9000, ?)", client.User().CurrentSeason, uid++, Encode(standing));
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

}  // namespace
}  // namespace Vorn::Server
