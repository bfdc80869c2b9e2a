/*
 * Builds the chest dialog's window and fills in the handles that ChestDialog works through.
 * BuildChestDialog adds the component first, then hands it to helpers that create the widgets and
 * bind their clicks to its methods. The texts and the choice of buttons are left to the dialog at
 * run time.
 */
#include "lobby/chests/chest_dialog.h"
#include "lobby/shop/product_card.h"

namespace Vorn {
namespace {

// A value under its caption, in a well of its own.
Piece<Label> BuildFact(Layout parent, std::string name, const Term& caption) {
    const auto well = parent.Panel(std::move(name), Surface::Inset).AsColumn(0).Padding(Edges::Axes(16, 12));
    well.Text(caption, Theme::NOTE);
    return well.Text("Value", Theme::Outlined(31)).Wrap();
}

void BuildContents(Layout window, ChestDialog& dialog) {
    const Layout amounts = window.Row("Amounts");
    dialog.chestGold = BuildFact(amounts.Column().Flex(1.3f), "Gold", Term{"LBL_ChestGold"});
    dialog.chestUnit = BuildFact(amounts.Column().Flex(), "Cards", Term{"LBL_ChestCards"});
    dialog.chestUnitContent = BuildFact(window, "Stars", Term{"LBL_ChestAmongThem"});
    // BuildFact returns just the value's label, so its parent, the well, is taken to have one
    // object that covers caption and value together. The bonus below does the same.
    dialog.chestContent = dialog.chestUnitContent->GetObject().Parent();
    dialog.chestBonusTmt = BuildFact(window, "Bonus", Term{"LBL_ChestBonus"});
    dialog.chestBonus = dialog.chestBonusTmt->GetObject().Parent();
}

void BuildActions(Layout window, ChestDialog& dialog) {
    const Layout row = window.Row("Actions");
    // Four buttons share OnClickOpen, so the handler can't tell which of them was tapped and has
    // to go by the chest's state.
    const auto opens = [&](Piece<Button> button, float width) {
        return button.Width(width).OnClick(dialog, &ChestDialog::OnClickOpen);
    };
    dialog.purchaseButton = row.PriceButton("purchaseButton").Width(320).OnClick(dialog, &ChestDialog::OnClickPurchase);
    dialog.startUnlockButton = opens(row.Button("startUnlockButton", Term{"LBL_ChestStartUnlock"}), 360);
    dialog.openButton = opens(row.Button("openButton", Term{"LBL_ChestOpen"}), 360);
    dialog.openNowButton = opens(row.PriceButton("openNowButton", Term{"LBL_OpenNow"}), 360);
    const auto advert = row.Button("cutAdsButton", Tone::Special).Width(280).OnClick(dialog, &ChestDialog::OnClickAds);
    advert.Icon("ico_advert", 50);
    advert->label = advert.Text(Term{"LBL_ChestHurry"}, Theme::HEADING);
    dialog.cutAdsButton = advert;
    dialog.cutNowButton = opens(row.PriceButton("cutNowButton", Term{"LBL_OpenNow"}), 280);
}

}  // namespace

void BuildChestDialog(Layout ui) {
    const auto window = ui.Window(ChestDialog::SCREEN, Term{});
    auto& dialog = window.Add<ChestDialog>();
    // The window gets an empty caption because its title label serves as the chest's name.
    dialog.chestNameTxt = window.title;
    dialog.chestIcon = BuildShowcase(window, Theme::GOLD).Size(260);
    BuildContents(window, dialog);
    BuildActions(window, dialog);
}

}  // namespace Vorn
