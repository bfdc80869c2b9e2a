#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "session/lobby_topics.h"

namespace Vorn {

// One offer of gold.
class MoneyWidget : public Component {
public:
    Handle<Button> button;
    Handle<Label> productName;
    Handle<Image> productIcon;
    Handle<Label> productPrice;  // Inside a plate that is shown or hidden as a whole.
    Handle<Label> productAmountTmt;
    Handle<Object> bonusPanel;
    Handle<Label> bonusTxt;

    // Without its price it is only a picture, and does not react to taps.
    void SetMoneyData(const Ref<MoneyData>& data, bool showPrice);
    void Refresh();
    void OnPurchase();

private:
    Ref<MoneyData> moneyData;
};

class MoneyPanel : public Component, public IRefreshable {
public:
    Handle<Object> content;
    Template widgetTemplate;

    void OnRefresh() override;
    void SetEnable(bool enable);

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void OnFirstFrame() override;

    std::vector<Handle<MoneyWidget>> moneyWidgets;
};

class MoneyDialog : public Component {
public:
    static constexpr const char* SCREEN = "MoneyDialog";

    Handle<MoneyWidget> moneyWidget;
    Handle<Button> purchaseButton;
    Handle<Label> purchasePriceTmt;

    void Setup(const Ref<MoneyData>& data);
    void OnClickPurchase();

private:
    void SendMoneyBuy();
    void RecvMoneyBuyRes(int amount);

    Ref<MoneyData> moneyData;
};

}  // namespace Vorn
