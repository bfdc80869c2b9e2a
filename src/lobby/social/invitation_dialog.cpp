/*
 * Runs the invitation dialog and the buttons around it. The dialog's Setup reads the gifts from
 * the constants and the counts from the session, both when its screen starts to show and when the
 * user topic refreshes it, and then sets up its button.
 */
#include "lobby/social/invitation_dialog.h"

#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "lobby/hub/lobby.h"
#include "lobby/hub/nav_widget.h"
#include "lobby/social/binding_buttons.h"
#include "services/facebook_mgr.h"
#include "session/session_mgr.h"

namespace Vorn {

void ConnectInviteButton::Setup() {
    // Kept for OnClick, so that a tap does what the visible label says.
    connected = IsSociallyConnected();
    inviteLbl->GetObject().SetActive(connected);
    connectLbl->GetObject().SetActive(!connected);
}

void ConnectInviteButton::OnClick() {
    if (!connected) {
        GuiMgr::HideElement("InvitationDialog");
        return Lobby::Instance()->NavWidget->OnTab("ClanMenu");
    }
    // With a limit of 20, a count of 19 still invites and a count of 20 brings the notice.
    if (SessionMgr::Instance()->sessionUserInfo->InviteCount < DataMgr::Instance()->Constants()->FacebookInvMaxLimit)
        return FacebookMgr::Instance()->Invite();
    GuiMgr::Instance()->NotifyText(Helpers::GetStr("LBL_InviteLimit"));
}

void InvitationDialog::OnCreated() {
    LobbyTopics::Register(LobbyTopic::User, this);
    element->showStarted.Add(this, &InvitationDialog::Setup);
}

void InvitationDialog::Setup() {
    const ConstantsData& constants = *DataMgr::Instance()->Constants();
    inviteRewardTmt->SetText(Helpers::PriceToGet(constants.FacebookInviteGift));
    joinRewardTmt->SetText(Helpers::PriceToGet(constants.FacebookJoinGift));
    const Ref<UserInfo>& user = SessionMgr::Instance()->sessionUserInfo;
    inviteCountTmt->SetNumber(user->InviteCount);
    joinCountTmt->SetNumber(user->JoinCount);
    connectInviteButton->Setup();
}

void InvitationButton::OnClick() {
    GuiMgr::ShowElement("InvitationDialog", true);
}

void InvitationButton::OnRefresh() {
    const Ref<UserInfo>& user = SessionMgr::Instance()->sessionUserInfo;
    // The user record can be absent here, and the badge then stays hidden.
    badge->GetObject().SetActive(user && user->InviteCount == 0);
    badge->SetColor(BadgeWidget::BadgeColor::Yellow);
    badge->SetChar('!');
}

void InviteButton::OnClick() {
    FacebookMgr::Instance()->Invite();
}

}  // namespace Vorn
