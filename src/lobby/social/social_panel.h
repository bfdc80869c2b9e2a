#pragma once

#include "frame/kit/layout.h"
#include "session/lobby_topics.h"

namespace Vorn {

class TabControl;

// The social page: gifts, gift requests and invitations, a tab each.
class SocialPanel : public Component {
public:
    std::vector<Handle<TabControl>> tabs;
    Handle<Screen> element;

    void OnTab(std::string_view name);

private:
    void OnCreated() override;
};

// The badge of the social page's tab: the gifts that wait, or a call to link the account.
class SocialMenu : public Component, public IRefreshable {
public:
    bool ACTIVE = true;
    Handle<BadgeWidget> badgeWidget;

    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Gift, this); }
    void OnFirstFrame() override { OnRefresh(); }
};

}  // namespace Vorn
