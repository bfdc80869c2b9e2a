#pragma once

#include "frame/kit/layout.h"
#include "protocol/records.h"
#include "services/iap_mgr.h"
#include "session/lobby_topics.h"
#include "session/net/request.h"

namespace Vorn {

class CashPanel;

// One product of the platform's store. A tap reserves it with the server, has it paid and reports the receipt.
class CashWidget : public Component {
public:
    Handle<CashPanel> cashPanel;
    Handle<Button> button;
    Handle<Label> productName;
    Handle<Image> productIcon;
    Handle<Label> productPrice;
    Handle<Label> productAmount;
    Handle<Object> bonusPanel;

    void SetCashData(const Ref<CashData>& data);
    void Refresh();
    void OnPurchase();

    // Stores add the application's name to a title, in brackets or quotes.
    static std::string CleanTitle(const std::string& title);

private:
    void RecvPreCashBuyRes(const Reply<PreCashBuyRes>& res);
    void OnPurchased(const IapResult& result);
    void OnReported(const Ref<RewardInfo>& reward);

    Ref<CashData> cashData;
    int64_t preCashSeq = 0;
};

// The products of the premium currency, of which one is bought at a time.
class CashPanel : public Component, public IRefreshable {
public:
    Handle<Object> content;
    Template widgetTemplate;

    void Refresh();
    void OnRefresh() override { Refresh(); }
    // Switches the products and Back together.
    void SetEnable(bool enable);

private:
    void OnCreated() override { LobbyTopics::Register(LobbyTopic::Cash, this); }
    void OnFirstFrame() override;
    void OnIapInitialized(bool success);

    std::vector<Handle<CashWidget>> cashWidgets;
};

// Keeps a button's price at what the missing resource costs in gems.
class CashPopup : public Component, public IRefreshable {
public:
    Handle<Button> okButton;
    Handle<Label> okButtonTmt;

    void Setup(const Ref<Resource>& missing);
    void OnRefresh() override;

private:
    void OnEnabled() override { LobbyTopics::Register(LobbyTopic::User, this); }
    void OnDisabled() override { LobbyTopics::Unregister(LobbyTopic::User, this); }

    Ref<Resource> resource;
};

struct CashButton : Component {
    Handle<BadgeWidget> badge;
    Handle<Button> button;
};

}  // namespace Vorn
