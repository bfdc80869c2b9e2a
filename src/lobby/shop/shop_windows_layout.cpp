/*
 * Builds the windows in which the player exchanges currency or confirms a purchase. Each builder
 * creates a window, adds the component that runs it and hands that component the labels, icons and
 * buttons it will fill. The exchange window only prepares shelves, whose panels receive a card
 * template to make products from. The three purchase dialogs share one price button builder, and
 * the gold card serves both a shelf and the gold dialog.
 */
#include "lobby/shop/boosters.h"
#include "lobby/shop/cash_shop.h"
#include "lobby/shop/money_shop.h"
#include "lobby/shop/product_card.h"
#include "lobby/shop/shop_layout.h"
#include "lobby/shop/unit_buy_dialog.h"
#include "widgets/reward_widgets.h"

namespace Vorn {
namespace {

constexpr Vec2 PRODUCT_SIZE{200, 270};
constexpr Color GEM_CARD = Color::Hex(0xa86bff);
constexpr Color GOLD_CARD = Color::Hex(0xffa63d);

// The root must already have its size: here the grid gives it, through the shelf's template. The
// tag has a fixed text, so the widget gets no handle to the label and can only show or hide the
// whole tag.
void BuildCashWidget(Layout root) {
    const auto card = ProductCard::Build(root, GEM_CARD);
    auto& widget = root.Add<CashWidget>();
    widget.button = card.button.OnClick(widget, &CashWidget::OnPurchase);
    widget.productName = card.name.Literal();
    widget.productIcon = card.icon;
    widget.productAmount = card.detail;
    widget.productPrice = card.price.Literal();
    const auto tag = card.Tag(Theme::RED);
    tag->SetTerm(Term{"LBL_FirstPurchase"});
    widget.bonusPanel = Layout{*tag.GetObject().Parent()}.Hidden();
}

// Used as a shelf card and also directly inside the gold dialog, so a change here shows in both.
// Unlike on the gem card, the tag's label is handed over, because its text depends on the product.
void BuildMoneyWidget(Layout root) {
    const auto card = ProductCard::Build(root, GOLD_CARD);
    auto& widget = root.Add<MoneyWidget>();
    widget.button = card.button.OnClick(widget, &MoneyWidget::OnPurchase);
    widget.productName = card.name;
    widget.productIcon = card.icon;
    widget.productAmountTmt = card.detail;
    widget.productPrice = card.price;
    widget.bonusTxt = card.Tag(Theme::GREEN);
    // The label's parent is the tag as a whole; switching the label alone would leave the rest of
    // the tag in view.
    widget.bonusPanel = widget.bonusTxt->GetObject().Parent();
}

// Makes a banner and a grid below it, and puts the panel component on the grid itself. The panel's
// content is therefore its own object, and cards made from the template are meant to go there.
template <class Panel>
void BuildShelf(Layout list, std::string name, const Term& heading, Color color, const Template& widget) {
    BuildSectionBanner(list, color).Height(56).Text(heading, Theme::HEADING);
    const auto grid = list.Grid(std::move(name), PRODUCT_SIZE, 3, 10);
    auto& panel = grid.Add<Panel>();
    panel.content = grid;
    panel.widgetTemplate = widget;
}

void BuildExchangeWindow(Layout ui) {
    const auto window = ui.Window("ExchangeWindow", Term{"LBL_Exchange"}, {.width = 684});
    const auto list = window.Scroll("Products").Height(980);
    BuildShelf<CashPanel>(list, "CashPanel", Term{"LBL_ExchangeGems"}, GEM_CARD, {"CashWidget", BuildCashWidget});
    BuildShelf<MoneyPanel>(list, "MoneyPanel", Term{"LBL_ExchangeGold"}, GOLD_CARD, {"MoneyWidget", BuildMoneyWidget});
}

// Works for any dialog that has purchaseButton, purchasePriceTmt and an accessible
// OnClickPurchase. The price label is the button's own label, so setting the price changes the
// text on the button.
template <class Dialog>
void BuildPurchaseButton(Layout window, Dialog& dialog) {
    dialog.purchaseButton = window.PriceButton("purchaseButton").Width(320).OnClick(dialog, &Dialog::OnClickPurchase);
    dialog.purchasePriceTmt = dialog.purchaseButton->label;
}

void BuildMoneyDialog(Layout ui) {
    const auto window = ui.Window(MoneyDialog::SCREEN, Term{"LBL_BuyGold"}, {.width = 560});
    auto& dialog = window.Add<MoneyDialog>();
    const Layout stage = window.Box("Stage").Height(320);
    stage.Rays(480, Theme::GOLD.WithAlpha(0.5f));
    const Layout product = stage.Box("Product").Size(250, 290).At(Anchor::CENTER);
    BuildMoneyWidget(product);
    // The widget was added to this object by the call above, so the lookup has to come after it.
    dialog.moneyWidget = product.GetObject().Get<MoneyWidget>();
    BuildPurchaseButton(window, dialog);
}

void BuildUnitBuyDialog(Layout ui) {
    const auto window = ui.Window(UnitBuyDialog::SCREEN, Term{"LBL_BuyCards"}, {.width = 560});
    auto& dialog = window.Add<UnitBuyDialog>();
    const Layout stage = window.Box("Stage").Height(370);
    stage.Rays(500, Theme::BLUE.WithAlpha(0.6f));
    const auto goods = UnitBuyWidget::Build(stage).Size(200, 266).At(Anchor::CENTER);
    // Scales the finished card instead of laying it out larger, so its texts and icons grow in
    // proportion. 200 by 266 becomes 260 by about 346, which still fits the stage's height of 370.
    goods.GetObject().SetLocalScale(1.3f);
    goods->SetAsPicture();
    dialog.unitBuyWidget = goods;
    BuildPurchaseButton(window, dialog);
}

void BuildBoosterDialog(Layout ui) {
    const auto window = ui.Window(BoosterDialog::SCREEN, Term{}, {.width = 600});
    auto& dialog = window.Add<BoosterDialog>();
    dialog.boostSound = "boost";
    // The window is created with an empty title because the title label doubles as the booster's
    // name, which the dialog sets for each booster.
    dialog.boosterNameTxt = window.title;
    const auto icon = BuildShowcase(window, Theme::PURPLE);
    dialog.boosterIcon = icon;
    dialog.boosterMultiplierTmt = icon.Text("Multiplier", Theme::BANNER).Pin(Anchor::BOTTOM_RIGHT, {10, 26});
    const auto facts = window.Panel("Facts", Surface::Inset).AsColumn(8).Padding();
    dialog.boosterDescTxt = facts.Text("Description").Wrap();
    const Layout duration = facts.Row("Duration", 6);
    duration.Icon("ico_time", 36);
    dialog.boosterDurationTxt = duration.Text("Time").Tint(Theme::GOLD);
    BuildPurchaseButton(window, dialog);
}

}  // namespace

void BuildResourcePopup(Layout ui) {
    const auto window = ui.AsPopup(true);
    auto& popup = window.Add<ResourcePopup>();
    popup.ResourceTmt = window.Text("Price", Theme::Outlined(48));
    popup.okButton = window.Button("okButton", Term{"System/CLIENT_OK"}, Tone::Pay).Width(340);
    // The button's label is handed over too, so the popup can replace the default OK text.
    popup.okTxt = popup.okButton->label;
}

void BuildShopWindows(Layout ui) {
    BuildExchangeWindow(ui);
    BuildMoneyDialog(ui);
    BuildUnitBuyDialog(ui);
    BuildBoosterDialog(ui);
}

}  // namespace Vorn
