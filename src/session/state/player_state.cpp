/*
 * Answers questions about the player's state by searching the record lists and reading the player
 * record, joining both to the data tables where a limit, rate or name is needed. Lookups by key go
 * through FindRow and yield an empty Ref when nothing matches; the counts and reward checks filter
 * the same lists by status. Apart from ClearLists, AddUnitInfo and UpdateUnitInfo, the methods
 * here leave the state as it is. Several read the player record, the current mission or the
 * account without a check, so those must have been loaded before such a call.
 */
#include "session/state/player_state.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/device/device.h"
#include "gamedata/data_mgr.h"
#include "gamedata/rows.h"

namespace Vorn {
namespace {

const DataMgr& Data() {
    return *DataMgr::Instance();
}

// Rounds up, so a started unit is paid in full: 250 at 100 per unit is 2.5 and gives 3. A rate of
// 0 or less gives 0, which also avoids the division.
int UnitsToCover(int64_t amount, int perUnit) {
    return perUnit > 0 ? CeilToInt(static_cast<float>(amount) / static_cast<float>(perUnit)) : 0;
}

}  // namespace

// Unit packs, boosters, cash purchases and the single records are left alone. A new list that must
// not outlast a logout has to be added here too.
void PlayerState::ClearLists() {
    UnitInfoList.clear();
    TowerInfoList.clear();
    TreasureInfoList.clear();
    QuestInfoList.clear();
    MissionInfoList.clear();
    AdventureInfoList.clear();
    ChallengeInfoList.clear();
    MailInfoList.clear();
    GiftInfoList.clear();
    DisplayInfoList.clear();
}

// A Seq of 0 means no unit, so it is answered without a search. AddUnitInfo and UpdateUnitInfo
// both depend on this result.
Ref<UnitInfo> PlayerState::GetUnitInfo(int64_t seq) const {
    return seq == 0 ? nullptr : FindRow(UnitInfoList, &UnitInfo::Seq, seq);
}

// The int overload matches the group instead. The argument's type picks the search, so a Seq
// narrowed to int would silently look for a group.
Ref<UnitInfo> PlayerState::GetUnitInfo(int group) const {
    return group == 0 ? nullptr : FindRow(UnitInfoList, &UnitInfo::Group, group);
}

Ref<TowerInfo> PlayerState::GetTowerInfo(int64_t seq) const {
    return FindRow(TowerInfoList, &TowerInfo::Seq, seq);
}

Ref<TowerInfo> PlayerState::GetTowerInfo(int groupId) const {
    return FindRow(TowerInfoList, &TowerInfo::Group, groupId);
}

Ref<TreasureInfo> PlayerState::GetTreasureInfo(int64_t seq) const {
    return FindRow(TreasureInfoList, &TreasureInfo::Seq, seq);
}

Ref<QuestInfo> PlayerState::GetQuestInfo(int64_t seq) const {
    return FindRow(QuestInfoList, &QuestInfo::Seq, seq);
}

Ref<MissionInfo> PlayerState::GetMissionInfo(int64_t seq) const {
    return FindRow(MissionInfoList, &MissionInfo::Seq, seq);
}

Ref<AdventureInfo> PlayerState::GetAdventureInfo(int64_t seq) const {
    return FindRow(AdventureInfoList, &AdventureInfo::Seq, seq);
}

Ref<ChallengeInfo> PlayerState::GetChallengeInfo(int64_t seq) const {
    return FindRow(ChallengeInfoList, &ChallengeInfo::Seq, seq);
}

Ref<ShopTreasureInfo> PlayerState::GetUnitPackInfo(int64_t seq) const {
    return FindRow(UnitPackInfoList, &ShopTreasureInfo::Seq, seq);
}

Ref<BoosterInfo> PlayerState::GetBoosterInfo(int id) const {
    return FindRow(BoosterInfoList, &BoosterInfo::Id, id);
}

Ref<CashBuyInfo> PlayerState::GetCashBuyInfo(int id) const {
    return FindRow(CashBuyInfoList, &CashBuyInfo::CashId, id);
}

Ref<UserMailInfo> PlayerState::GetMailInfo(int64_t seq) const {
    return FindRow(MailInfoList, &UserMailInfo::Seq, seq);
}

Ref<GiftInfo> PlayerState::GetGiftInfo(std::string_view id) const {
    return FindRow(GiftInfoList, &GiftInfo::Id, id);
}

// The current mission is the one named by the player record. The result is empty without that
// record or when the list holds no such Seq.
Ref<MissionInfo> PlayerState::GetMissionInfo() const {
    return sessionUserInfo ? GetMissionInfo(sessionUserInfo->MissionSeq) : nullptr;
}

Ref<ChallengeInfo> PlayerState::GetChallengeInfo() const {
    return sessionUserInfo ? GetChallengeInfo(sessionUserInfo->ChallengeSeq) : nullptr;
}

// Merges by Seq. With 5 held, an incoming Amount of 3 makes 8, and the other fields of the held
// record stay as they were. A Seq not yet held is appended, so a repeat later in the same batch
// adds to the entry just appended. Units with Seq 0 never match and are appended separately.
void PlayerState::AddUnitInfo(const List<Ref<UnitInfo>>& units) {
    for (const auto& unit : units) {
        if (const auto owned = GetUnitInfo(unit->Seq)) {
            owned->Amount += unit->Amount;
        } else if (unit) {
            UnitInfoList.push_back(unit);
        }
    }
}

// Swaps whole records in place, keeping the list order. An unknown Seq looks up an empty Ref, and
// as the list holds none, nothing is replaced or added.
void PlayerState::UpdateUnitInfo(const List<Ref<UnitInfo>>& units) {
    for (const auto& unit : units) std::ranges::replace(UnitInfoList, GetUnitInfo(unit->Seq), unit);
}

// Counts occupied slots by subtraction: 4 slots with 1 empty give 3. A chest counts whether it is
// locked, unlocking or unlocked.
int PlayerState::GetTreasureCount() const {
    return GetTreasureSlotCount() -
           CountRows(TreasureInfoList, &TreasureInfo::Status, TreasureInfo::TreasureStatus::Empty);
}

int PlayerState::GetTreasureUnlockedCount() const {
    return CountRows(TreasureInfoList, &TreasureInfo::Status, TreasureInfo::TreasureStatus::Unlocked);
}

bool PlayerState::IsTreasureUnlocking() const {
    return CountRows(TreasureInfoList, &TreasureInfo::Status, TreasureInfo::TreasureStatus::Unlocking) > 0;
}

// The Seq must belong to a held slot, as the result of the lookup is read directly.
bool PlayerState::IsTreasureUnlocking(int64_t seq) const {
    return GetTreasureInfo(seq)->Status == TreasureInfo::TreasureStatus::Unlocking;
}

// The count of owned slots doubles as the index of the next one: with 4 owned, row 4 is the fifth.
// No row there means no further slot to buy. Only the level is tested here, not the price.
bool PlayerState::IsTreasureSlotBuyable() const {
    const auto next = Data().TreasureSlots().ValueAt(GetTreasureSlotCount());
    return next && HasLevel(next->LimitLevel);
}

int PlayerState::GetAchievementRewardCount() const {
    return CountRows(QuestInfoList, &QuestInfo::Status, QuestInfo::QuestStatus::Completed);
}

// Entries whose QuestID is 0 or less are left out, so IDs 12, 0 and 31 count as 2. A current
// mission must exist.
int PlayerState::GetMissionCount() const {
    return CountRowsIf(GetMissionInfo()->QuestInfo, [](const QuestInfo& quest) { return quest.QuestID > 0; });
}

// Counts Finished quests, whereas the reward counts look for Completed ones; the two statuses are
// not interchangeable.
int PlayerState::GetMissionFinishedCount() const {
    return CountRows(GetMissionInfo()->QuestInfo, &QuestInfo::Status, QuestInfo::QuestStatus::Finished);
}

// Covers every mission held, not just the current one, and adds two levels: one Completed mission
// plus two Completed quests within missions gives 3.
int PlayerState::GetMissionRewardCount() const {
    int count = CountRows(MissionInfoList, &MissionInfo::Status, MissionInfo::MissionStatus::Completed);
    for (const auto& mission : MissionInfoList) {
        count += CountRows(mission->QuestInfo, &QuestInfo::Status, QuestInfo::QuestStatus::Completed);
    }
    return count;
}

bool PlayerState::HasAdventureReward() const {
    const auto isUnclaimed = [](const StageInfo& stage) { return stage.FlagRecord > 0 && !stage.StageReward; };
    return std::ranges::any_of(
        AdventureInfoList, [&](const auto& adventure) { return CountRowsIf(adventure->StageInfo, isUnclaimed) > 0; });
}

// A challenge qualifies in either of two ways: it is Completed itself, or one of its SubReward
// steps is Unlocked while the challenge is still going on.
bool PlayerState::HasChallengeReward() const {
    using Step = ChallengeRewardInfo;
    return std::ranges::any_of(ChallengeInfoList, [](const auto& challenge) {
        return challenge->Status == ChallengeInfo::ChallengeStatus::Completed ||
               FindRow(challenge->SubReward, &Step::Status, Step::ChallengeRewardStatus::Unlocked);
    });
}

// Being in the list is not enough, since boosters that can merely be bought are there too. The
// type comes from the data table, so a booster without a row there is passed over.
bool PlayerState::IsBoosted(BoosterType type) const {
    return std::ranges::any_of(BoosterInfoList, [type](const auto& booster) {
        const auto row = Data().GetBoosterData(booster->Id);
        return booster->Status == BoosterInfo::BoosterStatus::Bought && row && row->Type == type;
    });
}

int PlayerState::GetUncheckedMailCount() const {
    return CountRows(MailInfoList, &UserMailInfo::Status, UserMailStatus::Unchecked);
}

int PlayerState::GetCheckedMailCount() const {
    return CountRows(MailInfoList, &UserMailInfo::Status, UserMailStatus::Checked);
}

int PlayerState::GetGiftCount() const {
    return CountRows(GiftInfoList, &GiftInfo::Status, GiftInfo::GiftStatus::Unchecked);
}

// An empty result differs from holding 0: HasResource refuses even an amount of 0 when there is no
// value, but accepts it when 0 is held.
std::optional<int> PlayerState::GetHeldAmount(ResourceType type) const {
    if (!sessionUserInfo) return std::nullopt;
    switch (type) {
        case ResourceType::Cash: return sessionUserInfo->Cash;
        case ResourceType::Money: return sessionUserInfo->Money;
        case ResourceType::Key: return sessionUserInfo->Key;
        case ResourceType::RedEnergy: return sessionUserInfo->RedEnergy;
        case ResourceType::BlueEnergy: return sessionUserInfo->BlueEnergy;
        case ResourceType::GreenEnergy: return sessionUserInfo->GreenEnergy;
        case ResourceType::YellowEnergy: return sessionUserInfo->YellowEnergy;
        case ResourceType::PurpleEnergy: return sessionUserInfo->PurpleEnergy;
        default: return std::nullopt;
    }
}

bool PlayerState::HasResource(ResourceType type, int amount) const {
    const auto held = GetHeldAmount(type);
    return held && *held >= amount;
}

int PlayerState::ShortageToCash(const Ref<Resource>& res) const {
    // Widened to 64 bits before subtracting, so the difference cannot overflow an int. Without a
    // player record the whole amount counts as missing.
    const int64_t missing = int64_t{res->Amount} - GetHeldAmount(res->Type).value_or(0);
    // Needing 500 Money with 200 held leaves 300, which at 100 per Cash costs 3. Time is not
    // something the player holds, so its full amount is converted. Other types give 0, which here
    // means no conversion rather than nothing missing.
    switch (res->Type) {
        case ResourceType::Money: return UnitsToCover(missing, Data().Constants()->MoneyPerCash);
        case ResourceType::Key: return UnitsToCover(missing, Data().Constants()->KeyPerCash);
        case ResourceType::Time: return TimeToCash(res->Amount);
        default: return 0;
    }
}

// The conversions differ only in the rate they read. At 600 seconds per key, 601 seconds cost 2
// keys.
int PlayerState::TimeToKey(int sec) {
    return UnitsToCover(sec, Data().Constants()->TreasureSecPerKey);
}

int PlayerState::ChallengeTimeToKey(int sec) {
    return UnitsToCover(sec, Data().Constants()->ChallengeSecPerKey);
}

int PlayerState::AdventureTimeToKey(int sec) {
    return UnitsToCover(sec, Data().Constants()->AdventureSecPerKey);
}

// Uses the treasure rate, and ShortageToCash relies on it for Time as well; shop waits have a rate
// of their own.
int PlayerState::TimeToCash(int sec) {
    return UnitsToCover(sec, Data().Constants()->TreasureSecPerCash);
}

int PlayerState::ShopTimeToCash(int sec) {
    return UnitsToCover(sec, Data().Constants()->ShopSecPerCash);
}

// HasLevel is false without a player record, so this and the two checks below stay closed until
// one is loaded.
bool PlayerState::IsBattlePossible() const {
    return HasLevel(Data().Constants()->BattleLimitLevel);
}

bool PlayerState::IsAdventurePossible() const {
    return HasLevel(Data().Constants()->AdventureLimitLevel);
}

bool PlayerState::IsChallengePossible() const {
    return HasLevel(Data().Constants()->ChallengeLimitLevel);
}

bool PlayerState::IsFirstToturial() const {
    // The tutorial test comes first so that the stage is looked up only for an ID above 0.
    return IsTutorial() && Data().GetStageData(GetTutorialStageID())->Order == 1;
}

bool PlayerState::NeedGuide(GuideType type) const {
    // Only ChestOpen can ever be asked for; other types give false. The first slot is read last,
    // once the guide matches, and must exist by then.
    return type == GuideType::ChestOpen && sessionUserInfo->Guide == type &&
           TreasureInfoList.ValueAt(0)->Status == TreasureInfo::TreasureStatus::Unlocked;
}

float PlayerState::GetPps() const {
    const List<float>& records = sessionUserInfo->RecentPuzzleRecords;
    // The mean of no records would divide by zero, so it is reported as 0.
    if (records.empty()) return 0;
    // The 0.0 start makes the sum run in double, narrowing to float only at the end. Records of 2,
    // 3 and 4 give 3.
    return static_cast<float>(std::accumulate(records.begin(), records.end(), 0.0) /
                              static_cast<double>(records.size()));
}

Ref<LeagueData> PlayerState::GetUserLeagueData() const {
    return sessionUserInfo ? Data().GetLeagueData(sessionUserInfo->LeagueId) : nullptr;
}

Ref<RegionData> PlayerState::GetCurrentRegionData() const {
    return Data().GetRegionData(sessionUserInfo->RegionId);
}

std::string PlayerState::GetLeagueMap(const Ref<UserInfo>& info) {
    const auto league = info ? Data().GetLeagueData(info->LeagueId) : nullptr;
    if (league->Map.empty()) return Data().Constants()->DefaultLeagueMap;
    // Drawn anew on each call, so a caller that needs the same map twice must keep the result.
    return league->Map[Random::Range(0, static_cast<int>(league->Map.size()))];
}

// The ID follows the platform the game runs on. Elsewhere it is empty and the account record is
// not touched.
std::string PlayerState::GameServiceId() const {
    switch (World::Get<Device>().platform) {
        case Platform::Android: return AccountInfo->GoogleId;
        case Platform::Ios: return AccountInfo->AppleId;
        default: return {};
    }
}

std::string PlayerState::GameServiceName() const {
    switch (World::Get<Device>().platform) {
        case Platform::Android: return AccountInfo->GoogleName;
        case Platform::Ios: return AccountInfo->AppleName;
        default: return {};
    }
}

}  // namespace Vorn
