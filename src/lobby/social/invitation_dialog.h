#pragma once

#include "frame/kit/layout.h"
#include "session/lobby_topics.h"

namespace Vorn {

// Invites friends, or leads to the social page while the account is not linked.
class ConnectInviteButton : public Component {
public:
    Handle<Label> connectLbl;
    Handle<Label> inviteLbl;

    void Setup();
    void OnClick();

private:
    bool connected = false;
};

// What invitations earn, and how many have been sent and followed.
class InvitationDialog : public Component, public IRefreshable {
public:
    Handle<Label> inviteRewardTmt;
    Handle<Label> inviteCountTmt;
    Handle<Label> joinRewardTmt;
    Handle<Label> joinCountTmt;
    Handle<ConnectInviteButton> connectInviteButton;
    Handle<Screen> element;

    void Setup();
    void OnRefresh() override { Setup(); }

private:
    void OnCreated() override;
};

// Opens the dialog, and calls attention to it while nobody has been invited.
class InvitationButton : public Component, public IRefreshable {
public:
    Handle<BadgeWidget> badge;

    void OnClick();
    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void OnFirstFrame() override { OnRefresh(); }
};

class InviteButton : public Component {
public:
    void OnClick();
};

}  // namespace Vorn
