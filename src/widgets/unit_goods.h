#pragma once

#include "protocol/records.h"
#include "widgets/unit_info_widget.h"

namespace Vorn {

// The purchase dialog of a unit good, found on the screen "UnitBuyDialog". The shop provides it.
class IUnitBuyDialog {
public:
    static constexpr const char* SCREEN = "UnitBuyDialog";
    virtual void Setup(const Ref<GoodsInfo>& info) = 0;

protected:
    ~IUnitBuyDialog() = default;
};

// Cards of one unit that the shop sells, or a place on the shelf that opens at a higher level. A reward slot shows one
// too, with no price.
class UnitBuyWidget : public Component {
public:
    static constexpr Vec2 SIZE{220, 336};

    static Piece<UnitBuyWidget> Build(Layout parent, std::string name = "UnitBuyWidget");

    void Initialize(const Ref<GoodsInfo>& info);
    void Initialize(int index);
    // As a reward: the unit and how many copies.
    void Setup(const Ref<UnitData>& data, int amount);
    // A card that only shows, as a reward or in the purchase dialog: no price, and a tap opens nothing.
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
