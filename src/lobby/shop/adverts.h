#pragma once

#include "engine/device/services/advert_network.h"
#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "session/lobby_topics.h"
#include "session/net/request.h"
#include "widgets/reward_widgets.h"

namespace Vorn {

// Shows a rewarded advert under the busy overlay, and logs how it ended.
void PlayAdvert(Callback<ShowResult> onClosed);

// The home page's offer of gold for an advert, which then rests for a while.
class AdsButton : public Component, public IRefreshable {
public:
    Handle<Object> cooltimePanel;
    Handle<Label> cooltime;
    Handle<Button> button;

    void Setup();
    void ShowAds();
    void OnRefresh() override { Setup(); }

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void OnFirstFrame() override { Setup(); }
    void OnFrame(float) override;
    void SetEnabled(bool enable);
    void ShowCallback(ShowResult result);
    void SendKeyReq();
    void RecvKeyRes(const Reply<KeyRes>& res);

    bool needUpdate = false;
};

// The display window that offers keys for an advert.
class KeyDialog : public Component {
public:
    Handle<Screen> element;
    Handle<ResourceWidget> resourceWidget;
    Handle<Button> watchButton;

    void OnClickWatch();

private:
    void OnCreated() override;
    void Setup();
    void Finish() { element->Hide(); }
    void ShowAds();
    void ShowCallback(ShowResult result);
    void SendKeyReq();
    void RecvKeyRes(const KeyRes& res);

    int keyChanceId = 0;
};

}  // namespace Vorn
