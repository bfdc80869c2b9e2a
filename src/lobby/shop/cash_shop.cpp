/*
 * Sells the products of the platform's store and prices the popup for a missing resource. A
 * purchase is a chain of callbacks: OnPurchase asks the server for a reservation, its reply starts
 * the store's payment, and the payment's result is reported to obtain the reward. The whole panel
 * is switched off at the start of the chain, so every way out of it must switch the panel on
 * again.
 */
#include "lobby/shop/cash_shop.h"

#include <regex>

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

void CashWidget::SetCashData(const Ref<CashData>& data) {
    // The exchange stores the new record and yields the old one, so setting the same record again
    // costs no refresh.
    if (std::exchange(cashData, data) != data) Refresh();
}

void CashWidget::Refresh() {
    productIcon->SetSprite(Global::RES_UI_ICON + cashData->Icon);
    const Product* product = IapMgr::Instance()->GetProduct(cashData->ItemId);
    // Until the store knows the product there is no title or price to show. The picture is already
    // set, and the panel refreshes the texts once the store is initialized.
    if (!product) return;

    const bool bonus = SessionMgr::Instance()->GetCashBuyInfo(cashData->Id)->IsBuyable;
    const std::string amount = Helpers::AmountStr(cashData->Cash);
    productName->SetText(CleanTitle(product->localizedTitle));
    productPrice->SetText(product->localizedPrice);
    // The bonus doubles the amount, so 500 reads "500 + 500".
    productAmount->SetText(bonus ? amount + " + " + amount : amount);
    bonusPanel->SetActive(bonus);
}

std::string CashWidget::CleanTitle(const std::string& title) {
    // Each pattern is greedy and runs from the first opening mark to the last closing one. "Pile
    // of Gems (Game)" becomes "Pile of Gems ", with the space before the bracket kept.
    static const std::regex ASIDES(R"(\[.*\]|".*"|'.*'|\(.*\))");
    return std::regex_replace(title, ASIDES, "");
}

void CashWidget::OnPurchase() {
    if (cashData->Tier == 0) return;
    cashPanel->SetEnable(false);
    SessionMgr::Instance()->SendReq(this, PreCashBuyReq{SessionMgr::GetStoreType(), cashData->Id},
                                    &CashWidget::RecvPreCashBuyRes);
}

void CashWidget::RecvPreCashBuyRes(const Reply<PreCashBuyRes>& res) {
    if (res.Failed()) return cashPanel->SetEnable(true);
    // Kept because the number is needed twice: as text for the store's purchase now, and again for
    // the report once it is paid.
    preCashSeq = res->Seq;
    IapMgr::Instance()->Purchase(cashData->ItemId, std::to_string(preCashSeq), {this, &CashWidget::OnPurchased});
}

void CashWidget::OnPurchased(const IapResult& result) {
    if (!result.success || !result.product) return cashPanel->SetEnable(true);
    IapMgr::Instance()->Report(*result.product, preCashSeq, {this, &CashWidget::OnReported});
}

void CashWidget::OnReported(const Ref<RewardInfo>& reward) {
    // Comes before the test for a reward, so that a report without one does not leave the products
    // and Back locked.
    cashPanel->SetEnable(true);
    if (!reward) return;
    World::Get<Audio>().Play("purchase");
    GuiMgr::ShowReward(reward, &productIcon->GetObject());
}

void CashPanel::OnFirstFrame() {
    for (const Ref<CashData>& row : DataMgr::Instance()->Cashes()) {
        if (!row) continue;
        auto& widget = widgetTemplate.Instantiate<CashWidget>(content);
        widget.cashPanel = this;
        widget.SetCashData(row);
        cashWidgets.emplace_back(widget);
    }
    // The widgets exist by now, so the callback's Refresh finds them all.
    if (!IapMgr::Instance()->IsInitialized()) {
        IapMgr::Instance()->SetInitializeCallBack({this, &CashPanel::OnIapInitialized});
    }
}

void CashPanel::OnIapInitialized(bool success) {
    if (!success) return;
    Refresh();
    Log::Info("CashPanel refreshed on IAP initialized.");
}

void CashPanel::Refresh() {
    for (const auto& widget : cashWidgets) widget->Refresh();
}

void CashPanel::SetEnable(bool enable) {
    for (const auto& widget : cashWidgets) widget->button->SetInteractable(enable);
    auto& screens = World::Get<Screens>();
    enable ? screens.UnblockBack(this) : screens.BlockBack(this);
}

void CashPopup::Setup(const Ref<Resource>& missing) {
    resource = missing;
    OnRefresh();
}

void CashPopup::OnRefresh() {
    const int price = SessionMgr::Instance()->ShortageToCash(resource);
    // A refresh can come between enabling and Setup, when no resource is set; the label is then
    // blank.
    okButtonTmt->SetText(resource ? Helpers::PriceToBuy(ResourceType::Cash, price) : "");
}

}  // namespace Vorn
