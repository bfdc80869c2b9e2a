/*
 * Checks one server rule per test, each with its own server, clock and account, so the tests don't
 * depend on each other. A test sets up a player with Arrange or Give, or moves the clock, then
 * sends requests and compares the reasons and the client's state. References into that state stay
 * current because replies are merged in place. Writing to now directly leaves the client's state
 * as it was until the next reply, while Skip refreshes it at once.
 */
#include "server/rules/challenges.h"
#include "server/rules/chest_slots.h"
#include "server/rules/towers.h"
#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using enum ResourceType;
using Rules = ServerTest;

constexpr int THREE_HOUR_CHEST = 104;

TEST_F(Rules, MissingGoldIsPaidInGemsAndARefusalChargesNothing) {
    const int price = ById(ShippedTables().TowerData, 201).BuyPrice->Amount;
    Arrange([=](Player& player) {
        // Leaves the price short by two gems' worth of money and one more, which rounds up to
        // three gems. At 10 money per gem the gap would be 21, so two gems are refused, and the
        // third, given below, settles it exactly.
        player.User().Money = price - 2 * player.Constants().MoneyPerCash - 1;
        player.User().Cash = 2;
    });
    // The second field allows gems to fill the gap. Without it the reason names money, with it
    // gems.
    EXPECT_EQ(client.Refused(TowerBuyReq{201, false}), "NOT_ENOUGH_MONEY");
    EXPECT_EQ(client.Refused(TowerBuyReq{201, true}), "NOT_ENOUGH_CASH");
    // The offer is counted down before it is paid for.
    EXPECT_EQ(client.Refused(TreasurePackBuyReq{state.UnitPackTreasures[0]->Seq}), "NOT_ENOUGH_CASH");
    Give(Cash, 1);
    // Give has refreshed the state, so this shows that the refused purchase also took back its
    // countdown.
    EXPECT_EQ(state.UnitPackTreasures[0]->LeftCount, state.UnitPackTreasures[0]->LimitCount);
    client.Ask(TowerBuyReq{201, true});
    EXPECT_EQ(client.User().Money, 0);
    EXPECT_EQ(client.User().Cash, 0);
}

TEST_F(Rules, AReplyCarriesOnlyWhatChanged) {
    // Countdowns such as the shop's have moved on by now, yet passing time alone must not put them
    // into a reply.
    now += HOUR;
    EXPECT_FALSE(client.Send(MailCsReq{"Hello"}).Update);
    // Taken straight from the reply, because the merged state could not tell which parts were
    // sent.
    Ref<Update> update = client.Send(UnitDegradeReq{state.UnitInfo[1]->Seq}).Update;
    EXPECT_TRUE(update->UserInfo);
    EXPECT_EQ(update->UnitInfo.size(), 1u);
    EXPECT_FALSE(update->ShopBuyInfo);
}

TEST_F(Rules, AChestUnlocksSoonerForAdvertsBoostersAndGems) {
    Give(Cash, 1000);
    Arrange([](Player& player) {
        PlaceChest(player, THREE_HOUR_CHEST);
        PlaceChest(player, THREE_HOUR_CHEST);
    });
    // A reference, so each UnLockLeft below is the value from the latest reply.
    const TreasureInfo& slot = *state.TreasureInfo[0];
    client.Ask(TreasureUnlockReq{slot.Seq});
    EXPECT_EQ(slot.UnLockLeft, 3 * HOUR);
    EXPECT_EQ(client.Refused(TreasureUnlockReq{state.TreasureInfo[1]->Seq}), "ALREADY_UNLOCKING");
    // The advert takes half an hour off: 3 becomes 2.5. An hour of waiting leaves 1.5, and the
    // booster takes off another hour, leaving 0.5.
    client.Ask(TreasureUnlockReq{slot.Seq, true, client.User().KeyPayload});
    EXPECT_EQ(slot.UnLockLeft, 2.5 * HOUR);
    Skip(HOUR);
    client.Ask(BoosterBuyReq{3});
    EXPECT_EQ(slot.UnLockLeft, 0.5 * HOUR);

    // Read after the booster was bought, so that its price stays out of the sum.
    const int gems = client.User().Cash;
    for (int64_t seq : {slot.Seq, state.TreasureInfo[1]->Seq}) {
        client.Ask(TreasureOpenReq{.Seq = seq, .Type = TreasureOpenReq::TreasureOpenType::Instant});
    }
    // Half an hour was left on the first chest and the full three on the second, which was never
    // started: 3.5 hours in all.
    EXPECT_EQ(gems - client.User().Cash, 3.5 * HOUR / ShippedTables().ConstantsData->TreasureSecPerCash);
}

TEST_F(Rules, EveryChestHoldsWhatItsDialogPromises) {
    Arrange([](Player& player) {
        for (const auto& chest : player.tables.TreasureData) {
            SCOPED_TRACE(chest->Id);
            // Grants straight to the player inside the callback, so that every chest in the tables
            // is tried without having to be won.
            RewardInfo reward = Grant(player, Resource::WithId(Treasure, chest->Id));
            std::map<int, int> cards;
            for (const auto& item : reward.Rewards) {
                if (item->Type == Unit) cards[player.tables.FirstLevel(item->Id)->Star] += item->Amount;
            }
            EXPECT_EQ(AmountOf(reward, Unit), chest->TotalUnit);
            // Indexing the map yields 0 for a star that did not occur, so a chest that promises
            // none of them compares equal.
            EXPECT_EQ(std::tie(cards[2], cards[3], cards[4]), std::tie(chest->Star2, chest->Star3, chest->Star4));
            // Only the whole part is a promise: a Star5 of 1.25 would demand at least one card and
            // allow more.
            EXPECT_GE(cards[5], static_cast<int>(chest->Star5));
            EXPECT_GE(AmountOf(reward, Money), chest->MoneyMin);
            EXPECT_LE(AmountOf(reward, Money), chest->MoneyMax);
        }
    });
}

TEST_F(Rules, CrownsDecideAMatchAndItIsReportedOnce) {
    SkipTutorial();
    const int full = HitPoints(ShippedTables(), *state.UserDeckInfo->TowerInfo);
    // Crowns depend on the share of hit points left. With 3000 in full, 2001 loses none, 2000
    // loses one, 1 loses two, and zero or less loses three. The enemy tower is unharmed
    // throughout, so no crowns are won.
    const std::tuple<int, BattleResult, int> cases[] = {{full * 2 / 3 + 1, BattleResult::Draw, 0},
                                                        {full * 2 / 3, BattleResult::Lose, 1},
                                                        {1, BattleResult::Lose, 2},
                                                        {-40, BattleResult::Lose, 3}};
    for (const auto& [hitPoints, outcome, crownsLost] : cases) {
        BattleReportReq report{Report(hitPoints, UNHARMED), client.Ask(BattleSearchReq{}).Enemy->BattleGuid};
        BattleResultInfo result = *client.Ask(report).BattleResult;
        EXPECT_EQ(std::tie(result.BattleResult, result.EnemyScore), std::tie(outcome, crownsLost)) << hitPoints;
        // The match is used up by the first report, so the same one can't count twice.
        EXPECT_EQ(client.Refused(report), "NO_SUCH_MATCH");
    }
    // Three defeats must not take the trophies below zero.
    EXPECT_EQ(client.User().TrophyPoint, 0);
}

TEST_F(Rules, OpponentsAreOtherAccountsGamesElseShippedRecords) {
    SkipTutorial();
    Client other(server.Port());
    other.LogIn();
    BattleReportInfo broken = Report(UNHARMED, 0);
    // The report is still accepted, but a game whose record lacks a block is not offered to
    // others; the opponent with Uid 0 comes from the shipped records.
    broken.PlayerPuzzle->TotalRecord->BlockSpirits.pop_back();
    client.Ask(BattleReportReq{broken, client.Ask(BattleSearchReq{}).Enemy->BattleGuid});
    EXPECT_EQ(other.Ask(BattleSearchReq{}).Enemy->UserInfo->Uid, 0);

    client.Fight(UNHARMED, 0);
    BattleInfo enemy = *other.Ask(BattleSearchReq{}).Enemy;
    EXPECT_EQ(enemy.UserInfo->Uid, client.account.Uid);
    // 77 is the seed that Report puts into each puzzle, which shows that this is the game just
    // played.
    EXPECT_EQ(enemy.Puzzle->BlockSeed, 77);
    EXPECT_TRUE(enemy.UserInfo->KeyPayload.empty());
    // The player's own game is never the opponent, so here the search falls back to a shipped
    // record.
    EXPECT_EQ(client.Ask(BattleSearchReq{}).Enemy->UserInfo->Uid, 0);
}

// Rankings, match plates and the popup of an id that another account holds all show a player by name and level.
TEST_F(Rules, OthersMeetAPlayerByNameAndLevel) {
    SkipTutorial();
    client.Ask(NameReq{"Ann"});
    Arrange([](Player& player) {
        player.User().Level = 7;
        player.User().CurrentExp = 0;
    });
    client.Ask(AccountBindReq{.GoogleId = "g"});
    // Puts a game on record, without which the other account would not meet this player in a
    // match.
    client.Fight(UNHARMED, 0);

    Client other(server.Port());
    other.LogIn();
    const auto shown = [](const UserInfo& user) {
        return std::tuple<int64_t, std::string, int>{user.Uid, user.Name, user.Level};
    };
    const auto ann = shown(client.User());
    // Checks the expected value itself first, as the three comparisons below rest on it.
    ASSERT_EQ(ann, std::tuple(client.account.Uid, "Ann", 7));
    EXPECT_EQ(shown(*other.Ask(BattleSearchReq{}).Enemy->UserInfo), ann) << "on a match plate";
    EXPECT_EQ(shown(*other.Ask(AccountBindReq{.GoogleId = "g"}).UsedIdUserInfo), ann) << "in the popup of a held id";
    const RankRes ranks = other.Ask(RankReq{RankReq::RankType::Current});
    const auto ranked = std::ranges::find(ranks.RankInfo, client.account.Uid,
                                          [](const auto& rank) { return rank->UserDetailInfo->CachedUserInfo->Uid; });
    ASSERT_NE(ranked, ranks.RankInfo.end());
    EXPECT_EQ(shown(*(*ranked)->UserDetailInfo->CachedUserInfo), ann) << "in the rankings";
}

TEST_F(Rules, AStoreTransactionIsGrantedOnce) {
    auto gems = [&](const CashBuyReq& report) { return AmountOf(*client.Ask(report).RewardInfo, Cash); };
    const int64_t first = client.Ask(PreCashBuyReq{.CashId = 1}).Seq;
    EXPECT_EQ(gems({.Seq = first, .TransactionId = "a"}), 160);
    // Reporting a finished order again succeeds but grants nothing.
    EXPECT_EQ(gems({.Seq = first}), 0);

    const int64_t late = client.Ask(PreCashBuyReq{.CashId = 1}).Seq;
    client.Ask(PreCashBuyReq{.CashId = 6});
    // With no Seq the transaction alone decides, and "a" has been paid out already.
    EXPECT_EQ(gems({.TransactionId = "a"}), 0);
    // The product comes from the receipt, not from the order opened last, which was for CashId 6.
    EXPECT_EQ(gems({.Receipt = R"({"productId":"gems_80"})", .TransactionId = "b"}), 80);
    // The order is still open, but its transaction has been spent on the receipt above, so nothing
    // is granted.
    EXPECT_EQ(gems({.Seq = late, .TransactionId = "b"}), 0);
    EXPECT_EQ(client.Refused(CashBuyReq{}), "INVALID_RECEIPT");
    EXPECT_EQ(client.Refused(CashBuyReq{.Seq = 99999, .TransactionId = "c"}), "INVALID_RECEIPT");
}

TEST_F(Rules, TheShopRenewsForFreeOnlyWhenItsTimeIsUp) {
    const int gems = client.User().Cash;
    const int64_t first = state.ShopBuyInfo->GoodsInfo[0]->Seq;
    now += HOUR;
    client.Ask(ShopRenewReq{});
    // Asking too early without paying is no error; the goods just stay the same.
    EXPECT_EQ(state.ShopBuyInfo->GoodsInfo[0]->Seq, first);
    now += state.ShopBuyInfo->LeftTime;
    client.Ask(ShopRenewReq{});
    EXPECT_EQ(client.Refused(ShopBuyReq{first}), "NOT_FOUND");
    EXPECT_EQ(client.User().Cash, gems);

    // Leaves ShopSecPerCash + 1 seconds, which rounds up to two gems for each item on offer. With
    // four items that would be eight gems.
    now += state.ShopBuyInfo->LeftTime - ShippedTables().ConstantsData->ShopSecPerCash - 1;
    client.Ask(ShopRenewReq{true});
    EXPECT_EQ(client.User().Cash, gems - 2 * std::ssize(state.ShopBuyInfo->GoodsInfo));
}

TEST_F(Rules, ASeasonEndsWithMailedRewardsAndAReset) {
    Give(Trophy, 5000);
    Skip(state.SeasonDescInfo->LeftTime);
    Skip(HOUR);
    EXPECT_EQ(client.User().TrophyPoint, ShippedTables().LeagueData.back()->InitTrophy);
    // Counted after both updates, so the extra hour must not have mailed the rewards again. Stops
    // here on a mismatch, as the next line indexes the list.
    ASSERT_EQ(state.UserMailInfo.size(), 3u);
    EXPECT_EQ(state.UserMailInfo[1]->Arg1, "1");
    EXPECT_EQ(client.Ask(RankReq{RankReq::RankType::Previous}).MyRankInfo->Score, 5000);
    EXPECT_GT(client.Ask(RankReq{RankReq::RankType::Current}).MyRankInfo->Rank, 1);
}

TEST_F(Rules, AChallengeThatRunsOutMailsWhatWasLeft) {
    // Wins a step without claiming its reward, which is what the mail has to deliver later.
    Arrange([](Player& player) { WinStep(player, *player.state.ChallengeInfo[0]); });
    Skip(state.ChallengeInfo[0]->EndLeftTime);
    // Index 0 is still the same row, with the same Seq, now carrying the next challenge with its
    // wins at zero.
    EXPECT_EQ(state.ChallengeInfo[0]->ChallengeId, 2);
    EXPECT_EQ(state.ChallengeInfo[0]->CurWinCount, 0);
    ASSERT_EQ(state.UserMailInfo.size(), 3u);
    EXPECT_EQ(client.Ask(MailCheckReq{state.UserMailInfo[2]->Seq}).RewardInfo->Type, RewardType::Treasure);
}

}  // namespace
}  // namespace Vorn::Server
