/*
 * Cuts an account's full state down to the records that the client does not hold yet. Changes
 * encodes each record, compares the bytes with those kept from earlier calls, blanks or drops the
 * equal ones, and then turns the timers into seconds left.
 */
#include "server/delta.h"

#include "protocol/wire.h"

namespace Vorn::Server {
namespace {

// Timers come in as moments on the same clock as now: 1000 at 940 leaves 60, and one already past
// leaves 0.
void CountFrom(double now, Update& update) {
    auto left = [now](double& timer) { timer = std::max(0.0, timer - now); };
    left(update.UserInfo->KeyCoolTime);
    left(update.SeasonDescInfo->LeftTime);
    left(update.ShopBuyInfo->LeftTime);
    left(update.CrownInfo->UnLockLeft);
    left(update.RainbowInfo->UnLockLeft);
    for (const auto& slot : update.TreasureInfo) {
        // In any other status the slot's UnLockLeft goes out as it is.
        if (slot->Status == TreasureInfo::TreasureStatus::Unlocking) left(slot->UnLockLeft);
    }
    for (const auto& adventure : update.AdventureInfo) left(adventure->CoolTime);
    for (const auto& mission : update.MissionInfo) left(mission->MissionCoolTime);
    for (const auto& challenge : update.ChallengeInfo) left(challenge->EndLeftTime);
    for (const auto& gift : update.GiftInfo) left(gift->LeftTime);
    for (const auto& offer : update.LegendaryTreasures) left(offer->LeftTime);
    for (const auto& offer : update.UnitPackTreasures) left(offer->LeftTime);
    for (const auto& booster : update.BoosterInfo) left(booster->LeftTime);
}

}  // namespace

Ref<Update> Mirror::Changes(Update state, double now) {
    member = 0;
    // DisplayInfo is not compared with anything held, so having any is enough for a reply.
    changed = !state.DisplayInfo.empty();
    // The fold runs from left to right and numbers the members from 0, UserInfo first. The numbers
    // are part of the keys in held, so they must mean the same on every call.
    auto sift = [this](auto&... members) { ((KeepChanged(members), ++member), ...); };
    sift(state.UserInfo, state.UnitInfo, state.TreasureInfo, state.QuestInfo, state.TowerInfo, state.UserDeckInfo,
         state.AdventureInfo, state.ShopBuyInfo, state.MissionInfo, state.ChallengeInfo, state.UserMailInfo,
         state.SeasonDescInfo, state.GiftInfo, state.LegendaryTreasures, state.CrownInfo, state.UnitPackTreasures,
         state.RainbowInfo, state.CashBuyInfo, state.BoosterInfo);
    if (!changed) return nullptr;
    // Only after the comparison: seconds left shrink from call to call, so every running timer
    // would count as a change.
    CountFrom(now, state);
    return state;
}

template <class Record>
void Mirror::KeepChanged(Ref<Record>& record) {
    if (!Differs(0, Encode(record))) record = nullptr;
}

template <class Record>
void Mirror::KeepChanged(List<Ref<Record>>& rows) {
    List<Ref<Record>> kept;
    for (size_t row = 0; row < rows.size(); ++row) {
        if (Differs(row, Encode(rows[row]))) kept.push_back(rows[row]);
    }
    rows = std::move(kept);
}

bool Mirror::Differs(size_t row, std::vector<uint8_t> bytes) {
    std::vector<uint8_t>& known = held[{member, row}];
    if (known == bytes) return false;
    known = std::move(bytes);
    changed = true;
    return true;
}

}  // namespace Vorn::Server
