/*
 * Shows a unit as goods: for sale, sold out, as a reward, or for the player to sell. Both widgets
 * build the same face with BuildGoodsCard and choose the unit to show with ShowGroup, which
 * prefers the player's own. UnitBuyWidget switches between that face and a locked place on the
 * shelf. A tap on it hands the goods to the purchase dialog; SendShopBuyReq sends the purchase,
 * and OnPurchased redraws the card and plays the effects.
 */
#include "widgets/unit_goods.h"

#include "engine/audio/audio.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "gamedata/record_helpers.h"
#include "session/price_helpers.h"
#include "session/session_mgr.h"

namespace Vorn {
namespace {

constexpr const char* UNIT_BUY_SFX = "purchase";

struct GoodsCard {
    Piece<Button> button;
    Piece<UnitInfoWidget> unit;
    Piece<Label> amount;
    Piece<Label> price;
};

// The price is a direct child of its plate. UnitBuyWidget reaches the plate through the label's
// parent, to add the bought mark and to hide both at once.
GoodsCard BuildGoodsCard(Layout root) {
    const auto button = root.Tappable("Goods");
    const auto face = button.Image("Card", "UI/shop/card").Tint(Color::Hex(0x4878e0));
    const auto unit = UnitInfoWidget::Build(face).At(Anchor::TOP, {0, -20});
    const auto amount = face.Text("Quantity", Theme::Outlined(28, Theme::GOLD)).AlongTop(32, {12, 0, 12, 167});
    const auto plate = face.Panel("PricePlate", Surface::Pill).AlongBottom(54, {12, 22, 12, 0});
    return {button, unit, amount, plate.Text("Price").Fill(Edges::Axes(8, 2))};
}

// The player's unit of the group, or else that row, by default the group's first. Answers whether the player owns it.
bool ShowGroup(UnitInfoWidget& card, int group, int unitId = 0) {
    const Ref<UnitInfo> owned = SessionMgr::Instance()->GetUnitInfo(group);
    owned ? card.SetInfo(owned->Seq) : card.SetData(unitId ? unitId : DataMgr::Instance()->GetDefaultUnitID(group));
    card.UnitDataWidget().SetNoLevel();
    // Must follow SetInfo or SetData, since both turn ShowDialog on. With it off, a tap still
    // fires OnClickEvent but does not open the unit's own dialog.
    card.ShowDialog = false;
    return owned != nullptr;
}

}  // namespace

Piece<UnitBuyWidget> UnitBuyWidget::Build(Layout parent, std::string name) {
    const Layout root = parent.Box(std::move(name)).Size(SIZE.x, SIZE.y);
    auto& widget = root.Add<UnitBuyWidget>();
    const GoodsCard card = BuildGoodsCard(root);
    widget.unitContent = card.button.OnClick(widget, &UnitBuyWidget::OnClickBuy);
    // The unit card has a button of its own over the goods button, so both lead to the same
    // handler.
    card.unit->OnClickEvent.Add(&widget, &UnitBuyWidget::OnClickBuy);
    widget.unitInfoWidget = card.unit;
    widget.buyAmount = card.amount;
    widget.buyPrice = card.price;
    widget.buyedLbl = Layout{*card.price.GetObject().Parent()}.Text(Term{"LBL_ShopBought"}).Tint(Theme::GREEN);

    const auto locked = root.Panel("Slot", Surface::Inset).AsColumn().Hidden();
    locked.Icon("ico_lock", 84);
    widget.slotTxt = locked.Text("Level", Theme::HEADING);
    widget.slotContent = locked;
    return {root, widget};
}

// Goods other than a unit hide both faces and leave the card blank. A unit that is not buyable
// stays visible under the sold-out veil, with amount and price emptied and the bought mark on the
// plate instead.
void UnitBuyWidget::Initialize(const Ref<GoodsInfo>& info) {
    buyInfo = info;
    const bool isUnit = info->Goods->Type == ResourceType::Unit;
    buyable = isUnit && info->IsBuyable;
    unitContent->SetActive(isUnit);
    slotContent->SetActive(false);
    if (!isUnit) return;

    ShowUnit(info->Goods->Id, !buyable);
    buyAmount->SetText(buyable ? Helpers::AmountStr(info->Goods->Amount) : "");
    buyPrice->SetText(buyable ? Helpers::PriceToBuy(info->Price, true, false) : "");
    buyedLbl->SetActive(!buyable);
}

void UnitBuyWidget::Initialize(int index) {
    // Keeps OnClickBuy from opening the dialog for goods that the card showed before.
    buyable = false;
    unitContent->SetActive(false);
    slotContent->SetActive(true);
    const Ref<ShopSlotData> slot = DataMgr::Instance()->GetShopSlotData(index);
    slotTxt->SetText(slot ? Helpers::GetStr("LBL_Level") + std::to_string(slot->LimitLev) : "");
}

// Passes the row's own id, so that a player without the group sees exactly that row and not the
// group's first. A player who has the group sees the owned unit. Null leaves the card unchanged.
void UnitBuyWidget::Setup(const Ref<UnitData>& data, int amount) {
    if (!data) return;
    ShowUnit(data->Group, false, data->Id);
    buyAmount->SetText(Helpers::AmountStr(amount));
}

// Hiding the plate takes the bought mark away with the price.
void UnitBuyWidget::SetAsPicture() {
    GetObject().GetOrAdd<CanvasGroup>().blocksRays = false;
    buyPrice->GetObject().Parent()->SetActive(false);
}

void UnitBuyWidget::ShowUnit(int group, bool soldOut, int unitId) {
    const bool owned = ShowGroup(*unitInfoWidget, group, unitId);
    unitInfoWidget->SetSoldoutEffect(soldOut, true);
    unitInfoWidget->SetNewEffect(!owned, false);
}

void UnitBuyWidget::OnClickBuy() {
    if (!buyable) return;
    if (auto* dialog = GuiMgr::ShowElement<IUnitBuyDialog>(IUnitBuyDialog::SCREEN)) dialog->Setup(buyInfo);
}

// Needs the goods from Initialize, whose Seq names them in the request; OnPurchased reads them
// again.
void UnitBuyWidget::SendShopBuyReq(bool withCash) {
    SessionMgr::Instance()->SendReq(this, ShopBuyReq{buyInfo->Seq, withCash}, &UnitBuyWidget::OnPurchased);
}

void UnitBuyWidget::OnPurchased() {
    // Redrawn before the ghost is made, because the ghost copies the row that the card shows at
    // that moment.
    ShowUnit(buyInfo->Goods->Id, false);
    unitInfoWidget->GhostEffect();
    World::Get<Audio>().Play(UNIT_BUY_SFX);
}

Piece<UnitSellWidget> UnitSellWidget::Build(Layout parent, std::string name) {
    const Layout root = parent.Box(std::move(name)).Size(UnitBuyWidget::SIZE.x, UnitBuyWidget::SIZE.y);
    auto& widget = root.Add<UnitSellWidget>();
    const GoodsCard card = BuildGoodsCard(root);
    widget.unitInfoWidget = card.unit;
    widget.sellAmount = card.amount;
    widget.sellPrice = card.price;
    return {root, widget};
}

// Goods other than a unit leave the card as it was, where UnitBuyWidget would blank it.
void UnitSellWidget::Initialize(const Ref<GoodsInfo>& info) {
    if (info->Goods->Type != ResourceType::Unit) return;
    ShowGroup(*unitInfoWidget, info->Goods->Id);
    const bool sellable = unitInfoWidget->UnitInfo()->Amount > 0 && info->Goods->Amount > 0;
    sellAmount->SetText(Helpers::AmountStr(info->Goods->Amount));
    sellPrice->SetText(Helpers::PriceToSell(info->Price, sellable));
}

}  // namespace Vorn
