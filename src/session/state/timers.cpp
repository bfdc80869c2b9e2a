/*
 * Moves the session's timers on by one frame's seconds and acts on those that run out. CountDown
 * handles the player, season and shop timers itself, then passes the same Tick to helpers for
 * slots, offers and rests. The helpers change the record's status and fire a lobby topic so that
 * screens can redraw. The status is changed even when no lobby is there to hear of it.
 */
#include "session/session_mgr.h"

namespace Vorn {
namespace {

// The seconds of one frame. Both operations tell whether the timer ran out in it.
struct Tick {
    double elapsed;

    // Also reports true for a timer already at 0, so callers must test the status first, or it
    // would fire every frame.
    bool Drain(double& left) const {
        left -= elapsed;
        if (left > 0) return false;
        left = 0;
        return true;
    }

    // Reports the end just once: 0.25 left at 0.1 a frame goes to 0.15, 0.05, then 0 with true;
    // after that the timer is ignored.
    bool Expires(double& left) const { return left > 0 && Drain(left); }
};

void Fire(LobbyTopic topic) {
    if (LobbyTopics::IsLobbyActive()) LobbyTopics::Fire(topic);
}

template <class Record, class Status>
void Advance(const Ref<Record>& record, Status status, LobbyTopic topic) {
    // Set before firing, so that listeners reading the state see the new status.
    record->Status = status;
    Fire(topic);
}

void CountSlotsAndEvents(PlayerState& state, Tick tick) {
    using Slot = TreasureInfo::TreasureStatus;
    for (const auto& slot : state.TreasureInfoList) {
        // Drain lets a slot that is Unlocking with no time left open at once; the new status keeps
        // it from firing again.
        if (slot->Status == Slot::Unlocking && tick.Drain(slot->UnLockLeft))
            Advance(slot, Slot::Unlocked, LobbyTopic::Treasure);
    }
    // The result is dropped: these timers just stop at 0, with no topic.
    for (const auto& mission : state.MissionInfoList) tick.Expires(mission->MissionCoolTime);
    for (const auto& run : state.ChallengeInfoList) {
        if (tick.Expires(run->EndLeftTime))
            Advance(run, ChallengeInfo::ChallengeStatus::Finished, LobbyTopic::Challenge);
    }
}

void CountOffers(PlayerState& state, Tick tick) {
    if (tick.Expires(state.LegendaryTreasureInfo->LeftTime)) Fire(LobbyTopic::Shop);
    bool packEnded = false;
    // The |= evaluates its right side for each pack; a short-circuiting || would stop the others'
    // timers for that frame. Shop is then fired once for all packs.
    for (const auto& pack : state.UnitPackInfoList) packEnded |= tick.Expires(pack->LeftTime);
    if (packEnded) Fire(LobbyTopic::Shop);

    bool boosterEnded = false;
    for (const auto& booster : state.BoosterInfoList) {
        // The status is tested first, so the time of a booster not yet bought does not run.
        if (booster->Status != BoosterInfo::BoosterStatus::Bought || !tick.Expires(booster->LeftTime)) continue;
        booster->Status = BoosterInfo::BoosterStatus::Buyable;
        boosterEnded = true;
    }
    if (boosterEnded) Fire(LobbyTopic::Booster);
}

void CountRests(PlayerState& state, Tick tick) {
    constexpr auto COLLECTING = ChestInfo::ChestStatus::Processing;
    if (tick.Expires(state.CrownInfo->UnLockLeft)) Advance(state.CrownInfo, COLLECTING, LobbyTopic::Crown);
    if (tick.Expires(state.RainbowInfo->UnLockLeft)) Advance(state.RainbowInfo, COLLECTING, LobbyTopic::Rainbow);
    for (const auto& group : state.AdventureInfoList) {
        if (tick.Expires(group->CoolTime))
            Advance(group, AdventureInfo::AdventureStatus::Unlocked, LobbyTopic::Adventure);
    }
    using Gift = GiftInfo::GiftStatus;
    for (const auto& gift : state.GiftInfoList) {
        if (gift->Status == Gift::Waiting && tick.Drain(gift->LeftTime))
            Advance(gift, Gift::Unchecked, LobbyTopic::Gift);
    }
}

}  // namespace

// A request made while logged out would leave ahead of the next handshake, and the login brings fresh timers anyway.
void SessionMgr::CountDown(double elapsed) {
    const Tick tick{elapsed};
    tick.Expires(sessionUserInfo->KeyCoolTime);
    tick.Expires(sessionUserInfo->BattleCoolTime);
    // Expires stands first so that the timer runs while logged out too; only the request is held
    // back. One that ends then is spent and sends nothing later.
    if (tick.Expires(SeasonInfo->LeftTime) && isLoggedIn) SessionUpdate();
    CountSlotsAndEvents(*this, tick);
    if (tick.Expires(ShopBuyInfo->LeftTime) && isLoggedIn) SendShopRenewReq(false);
    CountOffers(*this, tick);
    CountRests(*this, tick);
}

}  // namespace Vorn
