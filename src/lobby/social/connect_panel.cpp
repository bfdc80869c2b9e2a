/*
 * Leads the player through linking the account and claiming the reward for it. The button has two
 * modes, connect and receive, and both ways end in BindDone, which either lets the panel close or
 * switches to receive. The panel goes away, and the gift list is set up, only once the session
 * reports both the link and the reward.
 */
#include "lobby/social/connect_panel.h"

#include "frame/effects/effect_scripts.h"
#include "frame/gui_mgr.h"
#include "lobby/chests/treasure_widget.h"
#include "lobby/social/binding_buttons.h"
#include "lobby/social/friend_lists.h"
#include "services/account_binding.h"
#include "session/session_mgr.h"

namespace Vorn {

void ConnectPanel::OnCreated() {
    element->showStarted.Add(this, &ConnectPanel::OnShowStarted);
    element->hideStarted.Add(this, [this] { activator->Deactivate(); });
}

void ConnectPanel::Check() {
    // Both are needed: an account that is linked but not yet rewarded keeps the panel, so that the
    // reward can still be claimed.
    if (!IsSociallyConnected() || !SessionMgr::Instance()->IsAccountRewarded()) return;
    element->Hide(true);
    giftList->Setup();
}

void ConnectPanel::OnShowStarted() {
    Check();
    // Check may just have hidden the panel, and then there is nothing left to fill or animate.
    if (!element->IsVisible()) return;
    const DataMgr& data = *DataMgr::Instance();
    const bool rewarded = SessionMgr::Instance()->IsAccountRewarded();
    treasureWidget->Setup(data.GetTreasureData(data.Constants()->FacebookRewardId), !rewarded);
    receivedLbl->GetObject().SetActive(rewarded);
    if (!rewarded) activator->Activate();
}

void ConnectButton::OnFirstFrame() {
    // A player already logged in to Facebook starts in receive mode; anyone else has to connect
    // first.
    if (SessionMgr::Instance()->IsLoggedIn()) SetConnectMode(!FacebookMgr::Instance()->IsLoggedIn());
}

void ConnectButton::SetConnectMode(bool connect) {
    connectMode = connect;
    connectLbl->GetObject().SetActive(connect);
    receiveLbl->GetObject().SetActive(!connect);
}

void ConnectButton::OnClick() {
    SessionMgr& session = *SessionMgr::Instance();
    if (!session.IsLoggedIn()) return;
    if (connectMode) return FacebookMgr::Instance()->Login({this, &ConnectButton::Bind});
    session.SendReq(this, FacebookRewardReq{}, &ConnectButton::RecvFacebookRewardRes);
}

void ConnectButton::Bind() {
    const FacebookMgr& facebook = *FacebookMgr::Instance();
    if (!facebook.IsLoggedIn()) return;
    // The account is already bound to this Facebook user, so no binding request is needed.
    if (facebook.UserId() == SessionMgr::Instance()->FacebookId()) return BindDone();
    AccountBinding::BindFacebook({this, &ConnectButton::BindDone});
}

void ConnectButton::BindDone() {
    SessionMgr::Instance()->IsAccountRewarded() ? connectPanel->Check() : SetConnectMode(false);
}

void ConnectButton::RecvFacebookRewardRes(const FacebookRewardRes& res) {
    GuiMgr::ShowReward(res.RewardInfo);
    // The session is asked again instead of taking the reply as proof: while it reports no reward,
    // the button stays in receive mode.
    BindDone();
}

}  // namespace Vorn
