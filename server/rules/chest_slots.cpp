/*
 * Keeps the slots in which won chests are unlocked and opened. A slot goes from Empty to Locked,
 * Unlocking, Unlocked and back to Empty, and one slot at a time may be Unlocking. UnLockLeft
 * changes its meaning on the way: in a Locked slot it is a duration in seconds, in an Unlocking
 * slot the moment at which the wait ends. SettleSlots makes the step to Unlocked, so a cut or a
 * finished wait takes effect there.
 */
#include "server/rules/chest_slots.h"

#include "server/rules/adverts.h"
#include "server/rules/boosters.h"
#include "server/rules/quests.h"
#include "server/rules/wallet.h"

namespace Vorn::Server {
namespace {

using Status = TreasureInfo::TreasureStatus;

constexpr double SECONDS_CUT_BY_ADVERT = 30 * 60;

TreasureInfo* FirstSlot(const Player& player, Status status) {
    return Find(player.state.TreasureInfo, &TreasureInfo::Status, status);
}

void AddSlot(Player& player) {
    player.state.TreasureInfo.push_back(
        TreasureInfo{.Seq = player.NextSeq(), .Uid = player.Uid(), .Status = Status::Empty});
}

// A locked chest costs its whole duration, one being unlocked just the time that remains, hence
// the two readings of UnLockLeft.
void PayToSkip(Player& player, const TreasureInfo& slot) {
    int seconds =
        slot.Status == Status::Locked ? static_cast<int>(slot.UnLockLeft) : player.SecondsUntil(slot.UnLockLeft);
    Pay(player, Resource::WithAmount(ResourceType::Cash, RoundedUp(seconds, player.Constants().TreasureSecPerCash)));
}

}  // namespace

void SettleSlots(Player& player) {
    while (NextSlot(player) && NextSlot(player)->Price->Amount == 0) AddSlot(player);
    for (const auto& slot : player.state.TreasureInfo) {
        if (slot->Status != Status::Unlocking || !player.Reached(slot->UnLockLeft)) continue;
        slot->Status = Status::Unlocked;
        slot->UnLockLeft = 0;
    }
    int& waiting = player.User().TempTreasureId;
    // The waiting chest is taken out before the attempt; if there is still no empty slot,
    // PlaceChest writes it back.
    if (waiting > 0) PlaceChest(player, std::exchange(waiting, 0));
}

TreasureInfo* PlaceChest(Player& player, int treasureId) {
    TreasureInfo* slot = FirstSlot(player, Status::Empty);
    if (!slot) {
        player.User().TempTreasureId = treasureId;
        return nullptr;
    }
    slot->TreasureId = treasureId;
    slot->Status = Status::Locked;
    // For a chest, the amount of its price is the unlocking time in seconds.
    slot->UnLockLeft = ById(player.tables.TreasureData, treasureId).Price->Amount;
    // The client flies a won chest to the slot that changed last.
    for (const auto& other : player.state.TreasureInfo) slot->UpdateDt = std::max(slot->UpdateDt, other->UpdateDt);
    // Makes this slot later than all others by at least one tick, even if the clock has not moved
    // on. If the latest change was at tick 500 and it is now 480, the slot gets 501.
    slot->UpdateDt = std::max(player.Date(), DateTime{slot->UpdateDt.Ticks + 1});
    return slot;
}

const TreasureSlotData* NextSlot(const Player& player) {
    // Slots are gained in order: a player with 3 is offered the row for slot 4, and none after it
    // until that one is added.
    int number = std::ssize(player.state.TreasureInfo) + 1;
    const TreasureSlotData* row = Find(player.tables.TreasureSlotData, &TreasureSlotData::Slot, number);
    return row && player.User().Level >= row->LimitLevel ? row : nullptr;
}

TreasureUnlockRes Answer(Player& player, const TreasureUnlockReq& request) {
    TreasureInfo& slot = Owned(player.state.TreasureInfo, request.Seq);
    if (request.Cut) {
        // The chest may have come unlocked while the advert played.
        if (slot.Status == Status::Unlocked) return {};
        Require(slot.Status == Status::Unlocking, "NOT_READY");
        // Spent after the status check, so a request refused there leaves the payload valid.
        SpendAdvert(player, request.KeyPayload);
        // The end may now lie in the past; SettleSlots then unlocks the chest.
        slot.UnLockLeft -= SECONDS_CUT_BY_ADVERT;
        return {};
    }
    Require(slot.Status == Status::Locked, "NOT_READY");
    Require(!FirstSlot(player, Status::Unlocking), "ALREADY_UNLOCKING");
    slot.Status = Status::Unlocking;
    // Turns the duration into an end time. A booster bought later adjusts that end itself.
    slot.UnLockLeft = EndOfWait(player, BoosterType::Treasure, slot.UnLockLeft);
    return {};
}

TreasureUpdateRes Answer(Player& player, const TreasureUpdateReq& request) {
    Owned(player.state.TreasureInfo, request.Seq);
    return {};
}

TreasureOpenRes Answer(Player& player, const TreasureOpenReq& request) {
    TreasureInfo& slot = Owned(player.state.TreasureInfo, request.Seq);
    Require(slot.Status != Status::Empty, "ALREADY_CLAIMED");
    if (slot.Status != Status::Unlocked) {
        Require(request.Type == TreasureOpenReq::TreasureOpenType::Instant, "NOT_READY");
        // Reached by locked and unlocking chests alike, so a chest can be bought open without
        // starting its wait.
        PayToSkip(player, slot);
    }
    slot.Status = Status::Empty;
    slot.UnLockLeft = 0;
    ++slot.OpenCount;
    player.User().Guide = GuideType::Invaild;
    Tally(player, FinishCond::OpenTreasure);
    Tally(player, FinishCond::DailyOpenTreasure);
    // The slot forgets the chest as it is granted. Being Empty, it can take a chest that waits
    // outside at the next SettleSlots.
    return {Grant(player, Resource::WithId(ResourceType::Treasure, std::exchange(slot.TreasureId, 0)))};
}

TreasureSlotAddRes Answer(Player& player, const TreasureSlotAddReq& request) {
    const TreasureSlotData* row = NextSlot(player);
    Require(row != nullptr, "LOCKED");
    Pay(player, *row->Price, request.WithCash);
    AddSlot(player);
    return {};
}

}  // namespace Vorn::Server
