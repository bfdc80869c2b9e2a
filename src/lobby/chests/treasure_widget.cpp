/*
 * Builds a product card for a chest of the tables and fills it in from a row. Build makes the
 * bonus slots hidden, along with the card, and Setup can then be called again for another row. The
 * row is kept, because a tap passes it to the chest dialog. Two free functions give a chest's
 * colour and its text of stars.
 */
#include "lobby/chests/treasure_widget.h"

#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/helpers.h"
#include "frame/ui/small_widgets.h"
#include "gamedata/record_helpers.h"
#include "lobby/chests/chest_dialog.h"
#include "lobby/shop/product_card.h"
#include "session/price_helpers.h"

namespace Vorn {

Color ChestColor(TreasureType type) {
    switch (type) {
        case TreasureType::Magical: return Color::Hex(0xb878ff);
        case TreasureType::SMagical: return Color::Hex(0xffb02e);
        case TreasureType::UnitBooster:
        case TreasureType::UnitNovice: return Color::Hex(0x62d67a);
        default: return Color::Hex(0x4fb4ff);
    }
}

std::string ChestStarsText(const Ref<TreasureData>& chest) {
    // Each part is made from a fresh row with just those stars set, so nothing else of the chest
    // gets in. The line break appears only when both parts have text.
    const std::string lesser =
        Helpers::ChestUnitContentStr(TreasureData{.Star2 = chest->Star2, .Star3 = chest->Star3, .Star4 = chest->Star4});
    const std::string best = Helpers::ChestUnitContentStr(TreasureData{.Star5 = chest->Star5});
    return lesser + (lesser.empty() || best.empty() ? "" : "\n") + best;
}

Piece<TreasureWidget> TreasureWidget::Build(Layout parent, std::string name) {
    const Layout root = parent.Box(std::move(name)).Size(SIZE.x, SIZE.y);
    const auto card = ProductCard::Build(root, Color::White());
    auto& widget = root.Add<TreasureWidget>();
    card.button.OnClick(widget, &TreasureWidget::OnClick);
    widget.cardImage = card.face;
    widget.treasureName = card.name;
    widget.treasureIcon = card.icon;
    card.detail->style = Theme::Outlined(21);
    widget.treasureSubName = card.detail;
    widget.treasurePriceTmt = card.price;
    widget.treasureBonusTmt = card.Tag(Theme::GREEN);
    // The tag's parent object is kept so that Setup can hide more than the text alone.
    widget.treasureBonus = widget.treasureBonusTmt->GetObject().Parent();

    // Small slots along the top of the picture, from the right.
    constexpr float BONUS_SCALE = 0.5f;
    const Vec2 size = RewardWidget::SIZE * BONUS_SCALE;
    for (int index = 0; auto& slot : widget.bonusResourceWidgets) {
        // In units of the scaled width, the centres lie at -0.5, -1.5 and -2.5 from the right
        // edge. This has to precede the next line, whose index++ moves the count on.
        const Vec2 centre{-size.x * (index + 0.5f), -size.y / 2};
        slot = RewardWidget::Build(card.stage, fmt::format("Bonus{}", index++)).Pin(Anchor::TOP_RIGHT, centre).Hidden();
        slot->GetObject().SetLocalScale(BONUS_SCALE);
    }
    return {root, widget};
}

void TreasureWidget::Setup(const Ref<TreasureData>& data, bool rewardable) {
    if (!data) return;
    treasureData = data;
    cardImage->color = ChestColor(data->TreasureType);
    treasureName->SetText(Helpers::GetStr(data->Name, "UI/"));
    treasureSubName->SetText(Helpers::GetStr(data->Grade, "UI/"));
    treasurePriceTmt->SetText(Helpers::PriceToBuy(data->Price, true, false));

    const Ref<Resource> bonus = data->Bonus.ValueAt(0);
    treasureBonus->SetActive(bonus->Type != ResourceType::Invalid);
    treasureBonusTmt->SetText(Helpers::PriceToGet(bonus));
    // Only the icon turns grey; the card can still be tapped.
    treasureIcon->grey = !rewardable;
    AsyncLoader::Load(GetObject(), *treasureIcon, Global::RES_TREASURE_ICON + data->Icon);
    ShowBonuses(data->Bonus);
}

// Slots beyond the bonuses keep what they showed.
void TreasureWidget::ShowBonuses(const List<Ref<Resource>>& bonuses) {
    // The smaller count bounds the loop: five bonuses fill the three slots and the last two are
    // left out.
    for (size_t index = 0; index < std::min(bonuses.size(), bonusResourceWidgets.size()); ++index) {
        bonusResourceWidgets[index]->GetObject().SetActive(true);
        bonusResourceWidgets[index]->Setup(bonuses[index]);
    }
}

void TreasureWidget::OnClick() {
    if (!treasureData) return;
    if (auto* dialog = GuiMgr::ShowElement<ChestDialog>(ChestDialog::SCREEN, true)) dialog->Setup(treasureData);
}

}  // namespace Vorn
