/*
 * Declares the dialog that buys one unit offer: Setup must supply the goods before a purchase is
 * sent, and it also stops a delayed closing left from an earlier purchase.
 */
#pragma once

#include "engine/scene/routine.h"
#include "widgets/unit_goods.h"

namespace Vorn {

class UnitBuyDialog : public Component, public IUnitBuyDialog {
public:
    Handle<UnitBuyWidget> unitBuyWidget;
    Handle<Button> purchaseButton;
    Handle<Label> purchasePriceTmt;

    void Setup(const Ref<GoodsInfo>& info) override;
    void OnClickPurchase();
    void BuyWithCash() { SendShopBuyReq(true); }

private:
    void SendShopBuyReq(bool withCash);
    void RecvShopBuyRes(bool failed);

    Ref<GoodsInfo> goodsInfo;
    Task closing;
};

}  // namespace Vorn
