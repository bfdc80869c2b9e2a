/*
 * Drives one account from login to the dev requests in a fixed order, checking at each step what
 * is granted and for which reason a request is refused. The steps are linked by client.state,
 * which replies update in place, and by the account's progress on the server. They can't be
 * reordered freely: Train passes the stages before which a battle search is refused, and
 * OpenChests then fights such battles. Time stands still unless a step moves the clock.
 */
#include "protocol/wire.h"
#include "tests/found.h"
#include "tests/server/fixture.h"

namespace Vorn::Server {
namespace {

using enum ResourceType;
using Slot = TreasureInfo::TreasureStatus;
using Display = DisplayInfo::DisplayType;
using OpenType = TreasureOpenReq::TreasureOpenType;

// One account's way through the game; each step builds on those before it.
class Journey : public ServerTest {
protected:
    const UserInfo& User() const { return client.User(); }

    void Arrive() {
        EXPECT_EQ(client.Ask(WarmReq{}).Iv.size(), 16u);
        // Send instead of Ask, because the hash to compare with lies in the common part of the
        // reply, which Ask drops.
        BaseRes data = client.Send(GameDataReq{});
        EXPECT_EQ(Digest(*data.Response.As<GameDataRes>()->GameData), data.Common->DataHash);
        EXPECT_EQ(client.Ask(AgreeReq{}).AccountInfo->Guid, client.account.Guid);
        // In turn: empty, blank, one character too long, markup, and a byte that is not valid
        // UTF-8.
        for (const char* name : {"", "   ", "thirteen char", "<#FF0000>", "\xff"}) {
            EXPECT_EQ(client.Refused(NameReq{name}), "INVALID_NAME") << name;
        }
        // Twelve characters but 36 bytes in UTF-8, so the limit has to count characters; the
        // thirteen ASCII characters above are refused.
        client.Ask(NameReq{"열두글자도괜찮은이름이다"});
        EXPECT_FALSE(User().SendNameReq);
    }

    void Train() {
        // These refusals hold only before the first win: battles and stage 2 are still locked, and
        // a stage can't be ended without having been started.
        EXPECT_EQ(client.Refused(BattleSearchReq{}), "LOCKED");
        EXPECT_EQ(client.Refused(AdventureStartReq{2}), "LOCKED");
        EXPECT_EQ(client.Refused(AdventureEndReq{Report(UNHARMED, 0), 1}), "NO_SUCH_MATCH");
        client.WinStage(1);
        EXPECT_EQ(User().Guide, GuideType::ChestOpen);
        TreasureOpenReq open{.Seq = state.TreasureInfo[0]->Seq, .Type = OpenType::Normal};
        EXPECT_EQ(client.Ask(open).RewardInfo->Type, RewardType::Treasure);
        EXPECT_GT(state.UnitInfo.size(), 5u);
        EXPECT_EQ(client.Refused(open), "ALREADY_CLAIMED");

        client.WinStage(2);
        EXPECT_EQ(User().TutorialStageId, 0);
        EXPECT_EQ(User().Level, 2);
        // Displays pile up from login onwards, so this exact list covers both wins and the one
        // level gained, in order of arrival.
        EXPECT_THAT(Displays(), testing::ElementsAre(Display::BattleReward, Display::BattleReward, Display::LevelUp));
        const QuestInfo& done =
            Found(Find(state.QuestInfo, &QuestInfo::Status, QuestInfo::QuestStatus::Completed), "a completed quest");
        // Takes the Seq before the claim is sent, as the reply may rewrite the row that done
        // refers to.
        QuestRewardReq claim{done.Seq};
        client.Ask(claim);
        EXPECT_EQ(client.Refused(claim), "ALREADY_CLAIMED");
        EXPECT_EQ(client.Refused(QuestRewardReq{state.QuestInfo[0]->Seq}), "NOT_READY");
    }

    void OpenChests() {
        // Rows keep their place in the state, so this is the slot that Train emptied, holding a
        // chest again after the second stage.
        const int64_t seq = state.TreasureInfo[0]->Seq;
        client.Ask(TreasureUnlockReq{seq});
        EXPECT_EQ(client.Refused(TreasureOpenReq{.Seq = seq, .Type = OpenType::Normal}), "NOT_READY");
        // Moves the clock by exactly the time left, without Skip, so that the new status has to
        // come from the TreasureUpdateReq itself.
        now += state.TreasureInfo[0]->UnLockLeft;
        client.Ask(TreasureUpdateReq{seq});
        EXPECT_EQ(state.TreasureInfo[0]->Status, Slot::Unlocked);

        while (state.CrownInfo->Status != ChestInfo::ChestStatus::Completed) client.Fight(UNHARMED, 0);
        // A superset, because the list still holds the displays from Train and the number of
        // fights depends on when the crown chest fills.
        EXPECT_THAT(Displays(), testing::IsSupersetOf({Display::Slot, Display::Key, Display::Promotion}));
        // A chest won while no slot was free waits here. It is read first because adding a slot
        // moves the chest there and sets this to 0; the new slot is the last row.
        const int waiting = User().TempTreasureId;
        client.Ask(TreasureSlotAddReq{.WithTempTreasure = true});
        EXPECT_EQ(state.TreasureInfo.back()->TreasureId, waiting);
        EXPECT_EQ(User().TempTreasureId, 0);
        // The fights above must have filled the rainbow chest as well, since Ask throws if it is
        // not ready. Opening a chest empties it, hence the refusal the second time.
        for (TreasureGroup group : {TreasureGroup::Crown, TreasureGroup::Rainbow}) {
            client.Ask(ChestOpenReq{group});
            EXPECT_EQ(client.Refused(ChestOpenReq{group}), "NOT_READY");
        }
    }

    void WatchAdverts() {
        // Keeps the payload as it is now. The claim replaces the one in the state, so sending this
        // copy again is refused as used.
        KeyReq keys{User().KeyPayload, true};
        EXPECT_GT(AmountOf(*client.Ask(keys).RewardInfo, Key), 0);
        EXPECT_EQ(client.Refused(KeyReq{keys.KeyPayload}), "ALREADY_CLAIMED");
        // A fresh payload does not help: with the flag set, keys are granted once per round.
        // Without the flag the next claim pays money and starts the cool time.
        EXPECT_EQ(client.Refused(KeyReq{User().KeyPayload, true}), "ALREADY_CLAIMED");
        EXPECT_GT(AmountOf(*client.Ask(KeyReq{User().KeyPayload}).RewardInfo, Money), 0);
        EXPECT_EQ(User().KeyCoolTime, ShippedTables().ConstantsData->KeyCoolTime);
        EXPECT_EQ(client.Refused(KeyReq{User().KeyPayload}), "NOT_READY");
    }

    void Shop() {
        EXPECT_EQ(client.Refused(MoneyBuyReq{3}), "NOT_ENOUGH_CASH");
        // The inner request opens the order and its Seq completes the purchase, which brings the
        // gems that MoneyBuyReq lacked a line earlier.
        client.Ask(CashBuyReq{client.Ask(PreCashBuyReq{.CashId = 6}).Seq});
        client.Ask(MoneyBuyReq{3});
        client.Ask(ShopRenewReq{true});
        // Read after the renewal, since renewed goods get new Seqs and the old ones are no longer
        // found.
        ShopBuyReq goods{state.ShopBuyInfo->GoodsInfo[0]->Seq};
        client.Ask(goods);
        EXPECT_EQ(client.Refused(goods), "SOLD_OUT");
        EXPECT_EQ(client.Refused(TreasureBuyReq{35}), "NOT_FOR_SALE");
        TreasureBuyReq legendary{state.LegendaryTreasures[0]->TreasureId};
        client.Ask(legendary);
        EXPECT_EQ(client.Refused(legendary), "SOLD_OUT");
        client.Ask(TreasurePackBuyReq{state.UnitPackTreasures[0]->Seq});
        client.Ask(BoosterBuyReq{1});
        EXPECT_EQ(client.Refused(BoosterBuyReq{1}), "ALREADY_OWNED");
    }

    void ImproveUnits() {
        // A copy, because the upgrade overwrites the row in place and the old UnitId is needed for
        // comparison.
        const UnitInfo unit = *state.UnitInfo[0];
        Give(Unit, 3, unit.Group);
        client.Ask(UnitUpgradeReq{unit.Seq});
        EXPECT_EQ(state.UserDeckInfo->UnitInfos[0]->UnitId, unit.UnitId + 1);
        // Worked out before the request: degrading turns each spare card into one red energy. With
        // no cards left, the next upgrade is refused.
        const int energy = User().RedEnergy + state.UnitInfo[0]->Amount;
        client.Ask(UnitDegradeReq{unit.Seq});
        EXPECT_EQ(User().RedEnergy, energy);
        EXPECT_EQ(client.Refused(UnitUpgradeReq{unit.Seq}), "NOT_ENOUGH_CARDS");
        EXPECT_EQ(client.Refused(UnitUpgradeReq{-1}), "NOT_OWNED");

        DeckChangeReq deck{.Tower = User().Tower, .Storage = UserStorageInfo{.PresetIndex = 2}};
        // Picks units 1 to 5 and leaves out unit 0, so the new deck differs from the one checked
        // above.
        for (int index = 1; index <= 5; ++index) deck.UnitDeck.push_back(state.UnitInfo[index]->Seq);
        client.Ask(deck);
        EXPECT_EQ(state.UserDeckInfo->UnitInfos[4]->Seq, deck.UnitDeck[4]);
        EXPECT_EQ(client.Ask(UserInfoReq{User().Uid}).UserStorage->PresetIndex, 2);
        // The same unit twice makes a deck invalid.
        deck.UnitDeck[0] = deck.UnitDeck[1];
        EXPECT_EQ(client.Refused(deck), "INVALID_DECK");
    }

    void ImproveTowers() {
        client.Ask(TowerBuyReq{201});
        EXPECT_EQ(client.Refused(TowerBuyReq{201}), "ALREADY_OWNED");
        EXPECT_EQ(client.Refused(TowerBuyReq{303}), "NOT_FOR_SALE");
        // The tower just bought is the last row, as new rows are added at the end.
        const TowerInfo tower = *state.TowerInfo.back();
        client.Ask(TowerChangeReq{tower.Seq});
        EXPECT_EQ(client.Refused(TowerEvolveReq{tower.Seq}), "NOT_READY");
        // Attribute slots count from 1, so 0 is not found.
        EXPECT_EQ(client.Refused(TowerUpgradeReq{tower.Seq, 0}), "NOT_FOUND");
        for (ResourceType energy : {RedEnergy, BlueEnergy, GreenEnergy, YellowEnergy}) Give(energy, 500);
        // Upgrades each slot until the first refusal, then asks once more to make sure that the
        // reason is the top level and not a lack of energy. The tower can evolve only after this.
        for (int slot = 1; slot <= std::ssize(tower.Attribs); ++slot) {
            while (client.Refused(TowerUpgradeReq{tower.Seq, slot}).empty()) continue;
            EXPECT_EQ(client.Refused(TowerUpgradeReq{tower.Seq, slot}), "MAX_LEVEL");
        }
        client.Ask(TowerEvolveReq{tower.Seq});
        EXPECT_EQ(state.UserDeckInfo->TowerInfo->TowerId, 202);
    }

    void FinishMission() {
        using enum MissionRewardReq::MissionRewardType;
        const int64_t seq = User().MissionSeq;
        // Earlier steps must have completed one of the quests already; DevMissionReq makes the
        // others claimable.
        EXPECT_TRUE(Find(state.MissionInfo[0]->QuestInfo, &QuestInfo::Status, QuestInfo::QuestStatus::Completed));
        client.Ask(DevMissionReq{});
        // The reward for the whole mission stays closed until the reward of each quest has been
        // taken, even when all the quests are done.
        EXPECT_EQ(client.Refused(MissionRewardReq{All, seq}), "NOT_READY");
        for (int index = 0; index < MissionInfo::QUEST_COUNT; ++index) client.Ask(MissionRewardReq{Each, seq, index});
        EXPECT_EQ(client.Refused(MissionRewardReq{Each, seq, 0}), "ALREADY_CLAIMED");
        client.Ask(MissionRewardReq{All, seq});
        EXPECT_EQ(client.Refused(MissionRewardReq{All, seq}), "ALREADY_CLAIMED");

        Skip(state.MissionInfo[0]->MissionCoolTime);
        const int first = state.MissionInfo[0]->QuestInfo[0]->QuestID;
        client.Ask(MissionReplaceReq{.KeyPayload = User().KeyPayload});
        EXPECT_NE(state.MissionInfo[0]->QuestInfo[0]->QuestID, first);
    }

    void FinishAdventure() {
        using enum AdventureRewardReq::AdventureRewardType;
        // One request sent four times: refused before the stages are won, then free, then paid for
        // with keys.
        const AdventureRewardReq explore{Sub, 0, state.AdventureInfo[0]->Seq};
        EXPECT_EQ(client.Refused(AdventureStartReq{102}), "LOCKED");
        EXPECT_EQ(client.Refused(explore), "NOT_READY");
        for (int stageId : ShippedTables().AdventureData[0]->StageIds) {
            const AdventureRewardReq chest{Main, stageId, explore.AdventureSeq};
            EXPECT_EQ(client.Refused(chest), "NOT_READY");
            client.WinStage(stageId);
            client.Ask(chest);
            EXPECT_EQ(client.Refused(chest), "ALREADY_CLAIMED");
        }
        const int keys = User().Key;
        client.Ask(explore);
        EXPECT_EQ(User().Key, keys);
        // Leaves AdventureSecPerKey + 1 seconds of cool time. A key covers AdventureSecPerKey
        // seconds and the rest rounds up, so exploring early costs two keys.
        Skip(state.AdventureInfo[0]->CoolTime - ShippedTables().ConstantsData->AdventureSecPerKey - 1);
        client.Ask(explore);
        EXPECT_EQ(User().Key, keys - 2);
    }

    void FinishChallenge() {
        using enum ChallengeRewardReq::ChallengeRewardType;
        // A reference works here because merging overwrites the row in place; Step and the rewards
        // are up to date after each reply.
        const ChallengeInfo& run = *state.ChallengeInfo[0];
        while (run.Step != 0) {
            EXPECT_EQ(client.Refused(ChallengeRewardReq{Main, run.Seq}), "NOT_READY");
            client.Ask(ChallengeEndReq{Report(UNHARMED, 0), client.Ask(ChallengeStartReq{run.Seq}).Enemy->BattleGuid});
            // The won step blocks the next start until its main reward is claimed at the end of
            // the loop.
            EXPECT_EQ(client.Refused(ChallengeStartReq{run.Seq}), "NOT_READY");
            auto* reached =
                Find(run.SubReward, &ChallengeRewardInfo::Status, ChallengeRewardInfo::ChallengeRewardStatus::Unlocked);
            // Not every win unlocks a sub reward, in which case Find gives null.
            if (reached) client.Ask(ChallengeRewardReq{Sub, run.Seq, reached->Index});
            client.Ask(ChallengeRewardReq{Main, run.Seq});
        }
        EXPECT_EQ(run.CurWinCount, ShippedTables().ConstantsData->ChallengeMaxCount);
        EXPECT_EQ(client.Refused(ChallengeRewardReq{Sub, run.Seq, 2}), "ALREADY_CLAIMED");
        EXPECT_EQ(client.Ask(RankReq{RankReq::RankType::Current}).MyRankInfo->Score, User().TrophyPoint);
    }

    void MeetFriends() {
        EXPECT_EQ(client.Refused(FacebookRewardReq{}), "NOT_CONNECTED");
        client.Ask(AccountBindReq{.FacebookId = "me"});
        client.Ask(FacebookRewardReq{});
        EXPECT_EQ(client.Refused(FacebookRewardReq{}), "ALREADY_CLAIMED");
        EXPECT_THAT(client.Ask(FacebookListReq{{"me", "ann"}}).Users, testing::ElementsAre("me"));
        // Repeated names count once, so three entries make two new invitations.
        EXPECT_EQ(client.Ask(InviteReq{{"ann", "bob", "ann"}}).NewCount, 2);

        client.Ask(GiftRequestReq{{"cat"}});
        // A friend who has been asked already is left out, so only dan remains.
        EXPECT_THAT(client.Ask(PreGiftRequestReq{{"cat", "dan"}}).AvailabeIds, testing::ElementsAre("dan"));
        EXPECT_EQ(client.Refused(GiftAcceptReq{{"cat"}}), "NOT_READY");
        // The inner reply tells how long the gift still takes; the clock then moves just that far.
        Skip(client.Ask(PreGiftAcceptReq{}).GiftInfo[0]->LeftTime);
        EXPECT_EQ(AmountOf(*client.Ask(GiftAcceptReq{{"cat", "cat", "dan"}}).RewardInfo, Key), 2);
    }

    void ReadMail() {
        client.Ask(MailCsReq{"Hello"});
        client.Ask(ReviewReq{});
        client.Ask(ReviewReq{});
        // A failed ASSERT leaves only this step, before the mail is indexed; the steps after it
        // still run.
        ASSERT_EQ(state.UserMailInfo.size(), 2u);
        const int gems = User().Cash;
        MailCheckReq check{state.UserMailInfo[0]->Seq};
        const int attached = AmountOf(*client.Ask(check).RewardInfo, Cash);
        EXPECT_EQ(client.Refused(check), "ALREADY_CLAIMED");
        EXPECT_GT(attached, 0);
        EXPECT_EQ(User().Cash, gems + attached);
    }

    void Cheat() {
        EXPECT_FALSE(client.Ask(DevRefreshReq{}).GameData->UnitData.empty());
        client.Ask(DevUnitReq{DevUnitReq::ChangeType::GetAll});
        client.Ask(DevUnitReq{DevUnitReq::ChangeType::MaxLevelAll});
        client.Ask(DevUnitReq{DevUnitReq::ChangeType::Downgrade, state.UnitInfo[0]->Seq});
        EXPECT_EQ(state.UnitInfo.size(), 20u);
        // The downgrade comes after the top level was set, so this is a unit below its top level.
        EXPECT_EQ(state.UnitInfo[0]->UnitId, 109);
        const int level = User().Level;
        client.Ask(DevUserReq{.Level = DevUserReq::ModType::Down, .Crown = DevUserReq::ModType::Up});
        EXPECT_EQ(User().Level, level - 1);
        EXPECT_EQ(state.CrownInfo->TakenAmount, 1);
    }

private:
    std::vector<Display> Displays() const {
        std::vector<Display> types;
        for (const auto& display : state.DisplayInfo) types.push_back(display->Type);
        return types;
    }
};

TEST_F(Journey, TakesOneAccountThroughEveryRequest) {
    Arrive();
    Train();
    OpenChests();
    WatchAdverts();
    Shop();
    ImproveUnits();
    ImproveTowers();
    FinishMission();
    FinishAdventure();
    FinishChallenge();
    MeetFriends();
    ReadMail();
    Cheat();
    // Counts distinct kinds of request that succeeded at least once, including the two sent by
    // LogIn: 51 ordinary ones and the four whose names begin with Dev. A kind that is only refused
    // is missing from the sum.
    EXPECT_EQ(client.keysAnswered.size(), 51u + 4u);
}

}  // namespace
}  // namespace Vorn::Server
