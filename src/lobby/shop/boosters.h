/*
 * Declares the shop's booster widget, which counts down while its booster runs, and the dialog it
 * opens to sell one.
 */
#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "session/lobby_topics.h"

namespace Vorn {

// A booster in the shop: its price, or for how long it still runs.
class BoosterWidget : public Component {
public:
    Handle<Label> boosterName;
    Handle<Label> boosterSubName;
    Handle<Image> boosterIcon;
    Handle<Label> boosterPriceTmt;
    Handle<Label> boosterMultiplierTmt;
    Handle<Label> boosterDurationTxt;
    Handle<Object> runningFx;

    void Setup(const Ref<BoosterInfo>& info);
    void OnClick();

private:
    // The text must be rewritten as time passes, since no refresh call is tied to the countdown.
    void OnFrame(float) override { ShowTimeLeft(); }
    void ShowTimeLeft();

    // The player's side of the booster: status and time left.
    Ref<BoosterInfo> boosterInfo;
    // The table's side, looked up by the info's Id; null when the tables have no such row, and
    // then a tap opens no dialog.
    Ref<BoosterData> boosterData;
};

class BoosterDialog : public Component, public IRefreshable {
public:
    static constexpr const char* SCREEN = "BoosterDialog";

    std::string boostSound;
    Handle<Image> boosterIcon;
    Handle<Label> boosterNameTxt;
    Handle<Label> boosterDurationTxt;
    Handle<Label> boosterMultiplierTmt;
    Handle<Label> boosterDescTxt;
    Handle<Button> purchaseButton;
    Handle<Label> purchasePriceTmt;

    void Setup(const Ref<BoosterData>& data);
    void OnClickPurchase();
    void OnRefresh() override;

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void SetContent();
    void SendBoosterBuyReq();
    void RecvBoosterBuyRes();

    // Null until the first Setup, which OnRefresh allows for.
    Ref<BoosterData> boosterData;
};

}  // namespace Vorn
