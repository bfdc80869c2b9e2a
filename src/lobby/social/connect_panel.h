#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"

namespace Vorn {

class GiftList;
class ParticleActivator;
class TreasureWidget;

// Covers the social page until the account is linked and the reward for that has been taken.
class ConnectPanel : public Component {
public:
    Handle<GiftList> giftList;
    Handle<TreasureWidget> treasureWidget;
    Handle<Label> receivedLbl;
    Handle<Screen> element;
    Handle<ParticleActivator> activator;

    void Check();

private:
    void OnCreated() override;
    void OnShowStarted();
};

// Links the account, and then claims the reward.
class ConnectButton : public Component {
public:
    Handle<ConnectPanel> connectPanel;
    Handle<Label> connectLbl;
    Handle<Label> receiveLbl;

    void OnClick();

private:
    void OnFirstFrame() override;
    void SetConnectMode(bool connect);
    void Bind();
    void BindDone();
    void RecvFacebookRewardRes(const FacebookRewardRes& res);

    bool connectMode = true;
};

}  // namespace Vorn
