/*
 * Sells gold for the price in its table row. The panel makes a widget for each row, and a tap
 * opens the dialog, which shows the same offer through a MoneyWidget of its own without price or
 * taps. The dialog either sends the purchase or leads to the gem popup, and the reply sends the
 * gold flying before it closes.
 */
#include "lobby/shop/money_shop.h"

#include "engine/audio/audio.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "lobby/rewards/reward_spirit.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

void MoneyWidget::SetMoneyData(const Ref<MoneyData>& data, bool showPrice) {
    // The same record again changes nothing, not even showPrice. That suits the callers here, as
    // the panel's widgets always pass true and the dialog's always false.
    if (std::exchange(moneyData, data) == data) return;
    productName->SetText(Helpers::GetStr(data->Name));
    productAmountTmt->SetText(Helpers::AmountStr(data->ItemAmount));
    productIcon->SetSprite(Global::RES_UI_ICON + data->Icon);
    productPrice->SetText(Helpers::PriceToBuy(data->Price, true, false));
    productPrice->GetObject().Parent()->SetActive(showPrice);
    bonusPanel->SetActive(showPrice && data->Bonus > 0);
    // A bonus of 20 reads "20%" and the translated word; the panel around it is hidden without a
    // bonus or a price.
    bonusTxt->SetText(fmt::format("{}% {}", data->Bonus, Helpers::GetStr("LBL_Free")));
    button->SetEnabled(showPrice);
}

// Only the price is written again; the other texts come from the table row and stay.
void MoneyWidget::Refresh() {
    productPrice->SetText(Helpers::PriceToBuy(moneyData->Price));
}

void MoneyWidget::OnPurchase() {
    if (auto* dialog = GuiMgr::ShowElement<MoneyDialog>(MoneyDialog::SCREEN, true)) dialog->Setup(moneyData);
}

void MoneyPanel::OnFirstFrame() {
    for (const Ref<MoneyData>& row : DataMgr::Instance()->Monies()) {
        if (!row) continue;
        moneyWidgets.emplace_back(widgetTemplate.Instantiate<MoneyWidget>(content));
        moneyWidgets.back()->SetMoneyData(row, true);
    }
}

void MoneyPanel::OnRefresh() {
    for (const auto& widget : moneyWidgets) widget->Refresh();
}

void MoneyPanel::SetEnable(bool enable) {
    for (const auto& widget : moneyWidgets) widget->button->SetInteractable(enable);
}

void MoneyDialog::Setup(const Ref<MoneyData>& data) {
    moneyData = data;
    moneyWidget->SetMoneyData(data, false);
    purchasePriceTmt->SetText(Helpers::PriceToBuy(data->Price));
}

void MoneyDialog::OnClickPurchase() {
    if (SessionMgr::Instance()->HasResource(moneyData->Price)) return SendMoneyBuy();
    // The dialog makes way for the gem popup, so after getting gems the player opens the offer
    // anew.
    GuiMgr::HideElement(SCREEN);
    Lobby::ShowGemPopup();
}

void MoneyDialog::SendMoneyBuy() {
    SessionMgr::Instance()->SendReq(this, MoneyBuyReq{moneyData->Id},
                                    [this, amount = moneyData->ItemAmount] { RecvMoneyBuyRes(amount); });
}

void MoneyDialog::RecvMoneyBuyRes(int amount) {
    World::Get<Audio>().Play("purchase");
    // The gold starts from the dialog's widget, so this comes before the dialog is hidden.
    MoneySpirit::Generate(&moneyWidget->GetObject(), amount);
    GuiMgr::HideElement(SCREEN);
}

}  // namespace Vorn
