/*
 * Builds the shop page: the scrolling list, and for each kind of row a recipe that creates the
 * cell and connects its widgets to the cell's view. BuildShopMenu stores the recipes with their
 * heights in ShopList, which uses them later when the scroller needs cells. Widgets are only
 * placed and connected here; their texts and pictures come when content is set. The three card
 * rows share one template, and both headers share one banner builder.
 */
#include "lobby/chests/treasure_widget.h"
#include "lobby/shop/boosters.h"
#include "lobby/shop/product_card.h"
#include "lobby/shop/shop_cells.h"
#include "lobby/shop/shop_layout.h"
#include "lobby/shop/shop_list.h"
#include "widgets/unit_goods.h"

namespace Vorn {
namespace {

// Three chest cards and the two gaps between them. Headers and offers use the same width, so all
// sections line up.
constexpr float WIDTH = 3 * TreasureWidget::SIZE.x + 2 * Theme::GAP;
constexpr float HEADER_HEIGHT = 68;
constexpr float BOOSTER_HEIGHT = 320;
constexpr float FOOTER_HEIGHT = 10;

// A cell spans the list; what it shows keeps the width of three cards.
Layout Centred(Layout cell) {
    return cell.Box("Body").Fill().Width(WIDTH);
}

// Builds what both headers have in common and returns the banner, so that each caller can add the
// description in its own style.
Piece<Image> BuildHeader(Layout cell, ShopHeaderCellView& view) {
    const auto banner = BuildSectionBanner(Centred(cell), Color::White());
    view.headerImage = banner;
    view.shopName = banner.Text("Title", Theme::HEADING);
    return banner;
}

void BuildHeaderCell(Layout cell) {
    auto& view = cell.Add<ShopHeaderCellView>();
    // Starts hidden, as not every header has a description: those of the chests and boosters leave
    // it empty.
    view.shopDesc = BuildHeader(cell, view).Text("Description", Theme::SMALL).Hidden();
}

void BuildTimeHeaderCell(Layout cell) {
    auto& view = cell.Add<ShopTimeHeaderCellView>();
    const auto banner = BuildHeader(cell, view);
    view.shopDesc = banner.Text("Description", Theme::Outlined(25)).Flex().Align(Anchor::RIGHT).Hidden();
    // Every timed header gets the button, since offers and unit goods share this recipe; the
    // content's renew flag is set for the unit goods alone.
    view.shopRefreshBtn = banner.IconButton("RenewButton", "ico_refresh", 72, Tone::Confirm)
                              .OnClick(view, &ShopTimeHeaderCellView::OnRenewClicked);
}

Piece<BoosterWidget> BuildBooster(Layout parent, std::string name) {
    const Layout root = parent.Box(std::move(name)).Size(TreasureWidget::SIZE.x, BOOSTER_HEIGHT);
    const auto card = ProductCard::Build(root, Color::Hex(0x8f6bff));
    auto& widget = root.Add<BoosterWidget>();
    card.button.OnClick(widget, &BoosterWidget::OnClick);
    widget.boosterName = card.name;
    widget.runningFx = card.stage.Rays(220).Hidden();
    // Makes the rays the first child of the stage, so that they come before whatever the card has
    // already put there.
    widget.runningFx->SetSiblingIndex(0);
    widget.boosterIcon = card.icon.Fill(Edges::All(10));
    widget.boosterMultiplierTmt =
        card.stage.Text("Multiplier", Theme::Outlined(46, Theme::GOLD)).At(Anchor::BOTTOM_RIGHT);
    card.detail->style = Theme::Outlined(20);
    widget.boosterSubName = card.detail.Wrap().Height(58);
    widget.boosterPriceTmt = card.price;
    // The plate is reached through the price label's parent, so that price and duration share one
    // place on the card. Moving the label to another parent would move the duration too.
    const auto plate = Layout{*card.price.GetObject().Parent()}.Height(58);
    widget.boosterDurationTxt = plate.Text("Duration", Theme::Outlined(20, Theme::GREEN)).Fill(Edges::Axes(8, 3));
    return {root, widget};
}

// Fills one cell with as many cards as the view's array has places. The builder is a template
// argument, so each instance is a plain function that takes only the cell and can serve as a
// recipe. With three places the cards are named Card0, Card1 and Card2.
template <class View, auto BuildWidget>
void BuildCardRow(Layout cell) {
    auto& view = cell.Add<View>();
    const Layout row = Centred(cell).AsRow();
    for (int index = 0; auto& widget : view.widgets) widget = BuildWidget(row, fmt::format("Card{}", index++));
}

void BuildOfferCell(Layout cell) {
    auto& view = cell.Add<ShopContentChestCellView>();
    const Layout row = Centred(cell).AsRow();
    view.treasureWidget = TreasureWidget::Build(row);
    const auto facts = row.Tappable("Contents").Flex();
    // A tap on the facts beside the chest does the same as a tap on the chest itself.
    facts->onClick.Add(view.treasureWidget.Get(), &TreasureWidget::OnClick);
    const auto panel = facts.Panel("Panel").AsColumn(10).Padding(18);
    view.amountsTmt = panel.Text("Amounts", Theme::Outlined(32));
    const auto stars = panel.Panel("StarPanel", Surface::Inset).Flex();
    view.starsTmt = stars.Text("Stars", Theme::Outlined(27)).Wrap().Fill(Edges::All(12));
    const Layout left = panel.Row("Available", 12);
    left.Text(Term{"LBL_ShopChestAvailable"}).Tint(Theme::MIST);
    view.availTmt = left.Text("Count", Theme::HEADING).Tint(Theme::GOLD);
}

}  // namespace

// Every kind must be set before the list's first frame, when the rows are loaded. The view in a
// recipe has to be the one that expects the content ShopList appends for that kind, and the height
// should agree with the size of the cards the recipe builds.
void BuildShopMenu(Layout page) {
    auto& shop = page.Add<ShopList>();
    shop.scroller = page.List("ShopList");
    shop.scroller->padding = Edges::Axes(0, 22);
    shop.shopHeaderTemplate = {{"Header", BuildHeaderCell}, HEADER_HEIGHT};
    shop.shopTimeHeaderTemplate = {{"TimeHeader", BuildTimeHeaderCell}, HEADER_HEIGHT};
    shop.shopContentTreasureTemplate = {{"Chests", BuildCardRow<ShopContentTreasureCellView, TreasureWidget::Build>},
                                        TreasureWidget::SIZE.y};
    shop.shopContentBoosterTemplate = {{"Boosters", BuildCardRow<ShopContentBoosterCellView, BuildBooster>},
                                       BOOSTER_HEIGHT};
    shop.shopContentChestTemplate = {{"Offer", BuildOfferCell}, TreasureWidget::SIZE.y};
    shop.shopContentBuyTemplate = {{"Units", BuildCardRow<ShopContentBuyCellView, UnitBuyWidget::Build>},
                                   UnitBuyWidget::SIZE.y};
    shop.shopContentSellTemplate = {{"Wanted", BuildCardRow<ShopContentSellCellView, UnitSellWidget::Build>},
                                    UnitBuyWidget::SIZE.y};
    shop.shopFooterTemplate = {{"Footer", [](Layout cell) { cell.Add<ShopFooterCellView>(); }}, FOOTER_HEIGHT};
}

void BuildShopTab(Piece<NavTab> tab) {
    // The badge belongs to the tab; ShopMenu only gets a handle to it and decides when it shows.
    tab.Add<ShopMenu>().badgeWidget = tab->badge;
}

}  // namespace Vorn
