/*
 * Turns the timers left in the player's state into local notifications on the device.
 * ScheduleReminders runs one pass for each kind of timer; each pass picks the records still
 * waiting, builds a translated message and hands it to Schedule with the seconds left. The state
 * is only read, and its shop and chest records must be loaded first.
 */
#include "session/state/reminders.h"

#include "frame/global.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"
#include "session/neighbours.h"
#include "session/state/player_state.h"

namespace Vorn {
namespace {

using Helpers::GetStr;

// In seconds. Chests already unlocked have no countdown left to use, so their reminder comes after
// this fixed delay.
constexpr int UNLOCKED_NOTIFICATION_TIME = 180;

void Schedule(const std::string& message, double seconds) {
    // Fractions are dropped: 59.9 seconds is scheduled as 59.
    World::Get<PlatformServices>().ScheduleLocal(message, TruncateToInt(seconds));
}

void NotifyTreasure(const PlayerState& state) {
    for (const auto& slot : state.TreasureInfoList) {
        const auto chest = DataMgr::Instance()->GetTreasureData(slot->TreasureId);
        // The message needs the chest's name, so a slot whose chest has no table row is skipped
        // too.
        if (slot->Status != TreasureInfo::TreasureStatus::Unlocking || !chest) continue;
        Schedule(GetStr(Global::STR_UI + chest->Name) + " " + GetStr("LBL_Opened"), slot->UnLockLeft);
    }
    // One reminder covers all unlocked chests, however many there are.
    if (state.GetTreasureUnlockedCount() > 0) Schedule(GetStr("LBL_OpenedLeft"), UNLOCKED_NOTIFICATION_TIME);
}

void NotifyShop(const PlayerState& state) {
    if (state.ShopBuyInfo->LeftTime > 0) Schedule(GetStr("LBL_ShopRenewed"), state.ShopBuyInfo->LeftTime);
}

void NotifyChests(const PlayerState& state) {
    const auto notify = [](const Ref<ChestInfo>& chest, const char* term) {
        if (chest->Status == ChestInfo::ChestStatus::Waiting) Schedule(GetStr(term), chest->UnLockLeft);
    };
    notify(state.CrownInfo, "LBL_CrownChestReady");
    notify(state.RainbowInfo, "LBL_RainbowChestReady");
}

std::string WithArgument(std::string text, std::string_view argument) {
    constexpr std::string_view ARG1 = "[A1]";
    // The search resumes behind the inserted text, so an argument that itself contains the marker
    // is not expanded again and the loop ends. "[A1] is open" with "Forest" becomes "Forest is
    // open", and the search goes on from position 6.
    for (size_t at = text.find(ARG1); at != text.npos; at = text.find(ARG1, at + argument.size())) {
        text.replace(at, ARG1.size(), argument);
    }
    return text;
}

void NotifyAdventures(const PlayerState& state) {
    const DataMgr& data = *DataMgr::Instance();
    for (const auto& adventure : state.AdventureInfoList) {
        const auto row = data.GetAdventureData(adventure->AdventureId);
        // The adventure is named after the group of its first stage, so one without stages gets no
        // reminder.
        const auto stage = row->StageIds.empty() ? nullptr : data.GetStageData(row->StageIds.front());
        if (adventure->CoolTime > 0 && stage) {
            Schedule(WithArgument(GetStr("LBL_AdventureNotification"), GetStr(Global::STR_UI + stage->GroupName)),
                     adventure->CoolTime);
        }
    }
}

}  // namespace

void ScheduleReminders(const PlayerState& state) {
    NotifyTreasure(state);
    NotifyShop(state);
    NotifyChests(state);
    NotifyAdventures(state);
}

}  // namespace Vorn
