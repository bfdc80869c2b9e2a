#pragma once

#include "lobby/units/unit_info_widget.h"
#include "protocol/records.h"

namespace Vorn {

// Cards of one unit that the shop sells, or a place on the shelf that opens at a higher level.
class UnitBuyWidget : public Component {
public:
    static constexpr Vec2 SIZE{220, 336};

    static Piece<UnitBuyWidget> Build(Layout parent, std::string name = "UnitBuyWidget");

    void Initialize(const Ref<GoodsInfo>& info);
    void Initialize(int index);
    // As a reward: no price.
    void Setup(const Ref<UnitData>& data, int amount);
    // For the purchase dialog's copy, which a tap must not open again.
    void SetAsPicture();

    void OnClickBuy();
    void SendShopBuyReq(bool withCash);
    void BuyWithCash() { SendShopBuyReq(true); }
    void OnPurchased();

private:
    void ShowUnit(int group, bool soldOut, int unitId = 0);

    Handle<Object> unitContent;
    Handle<UnitInfoWidget> unitInfoWidget;
    Handle<Label> buyAmount;
    Handle<Label> buyPrice;
    Handle<Object> buyedLbl;
    Handle<Object> slotContent;
    Handle<Label> slotTxt;
    Ref<GoodsInfo> buyInfo;
    bool buyable = false;
};

class UnitBuyDialog : public Component {
public:
    static constexpr const char* SCREEN = "UnitBuyDialog";

    Handle<UnitBuyWidget> unitBuyWidget;
    Handle<Button> purchaseButton;
    Handle<Label> purchasePriceTmt;

    void Setup(const Ref<GoodsInfo>& info);
    void OnClickPurchase();
    void BuyWithCash() { SendShopBuyReq(true); }

private:
    void SendShopBuyReq(bool withCash);
    void RecvShopBuyRes(bool failed);

    Ref<GoodsInfo> goodsInfo;
    Task closing;
};

// Cards that the shop would buy from the player. No list offers any.
class UnitSellWidget : public Component {
public:
    static Piece<UnitSellWidget> Build(Layout parent, std::string name = "UnitSellWidget");

    void Initialize(const Ref<GoodsInfo>& info);

private:
    Handle<UnitInfoWidget> unitInfoWidget;
    Handle<Label> sellAmount;
    Handle<Label> sellPrice;
};

}  // namespace Vorn
