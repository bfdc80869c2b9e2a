#include "lobby/shop/unit_buy_dialog.h"

#include "frame/gui_mgr.h"
#include "lobby/hub/lobby.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {

void UnitBuyDialog::Setup(const Ref<GoodsInfo>& info) {
    closing.Stop();
    goodsInfo = info;
    unitBuyWidget->Initialize(info);
    purchasePriceTmt->SetText(Helpers::PriceToBuy(info->Price, true, false));
    purchaseButton->SetInteractable(true);
}

// One tap buys once: the button stays off until the dialog is set up again, whatever the popup or the server says.
void UnitBuyDialog::OnClickPurchase() {
    purchaseButton->SetInteractable(false);
    if (SessionMgr::Instance()->HasResource(goodsInfo->Price)) return SendShopBuyReq(false);
    Lobby::ShowShortagePopup(goodsInfo->Price, {this, &UnitBuyDialog::BuyWithCash});
}

void UnitBuyDialog::SendShopBuyReq(bool withCash) {
    SessionMgr::Instance()->SendReq(this, ShopBuyReq{goodsInfo->Seq, withCash},
                                    [this](const Reply<ShopBuyRes>& res) { RecvShopBuyRes(res.Failed()); });
}

void UnitBuyDialog::RecvShopBuyRes(bool failed) {
    constexpr float CLOSE_DELAY = 1;
    if (failed) return;
    unitBuyWidget->OnPurchased();
    closing = Delay(this, CLOSE_DELAY, [] { GuiMgr::HideElement(SCREEN); });
}

}  // namespace Vorn
