/*
 * Builds the row of unit cards and the blitz gauge, and stores their pieces in the widgets that
 * drive them. The cards are appended to the deck widget and, as objects, to the battle's list in
 * the same order, so the two lists have to stay in step. Highlights and stars are created hidden.
 * The HUD must already know its battle when the row is built.
 */
#include "battle/look/hud_layout.h"

namespace Vorn {
namespace {

constexpr Vec2 CARD_SIZE{128, 140};
constexpr float CARD_PITCH = 138;
constexpr int MOST_STARS = 5;

Piece<Image> AddHighlight(Layout parent, std::string name) {
    return parent.Image(std::move(name), "Battle/highlight").Hidden();
}

BattleUnitWidget& BuildCard(Layout row, int index) {
    // Centres the row on zero whatever the number of cards. Four cards, for example, would stand
    // at -207, -69, 69 and 207.
    const float x = CARD_PITCH * (static_cast<float>(index) - static_cast<float>(MAX_UNITS_PLAYER - 1) / 2);
    const auto card =
        row.Tappable(fmt::format("Card{}", index)).Size(CARD_SIZE.x, CARD_SIZE.y).Pin(Anchor::CENTER, {x, 0});
    auto& widget = card.Add<BattleUnitWidget>();
    card.OnClick(widget, &BattleUnitWidget::OnClick)->clickSound.clear();

    widget.frame = card.Image("Frame", "Battle/card_plain");
    // The icon is 146 wide and the window only 128 - 5 - 5 = 118, so the mask crops its sides.
    widget.iconImage =
        card.Box("Window").Fill({5, 20, 5, -8}).With<Mask>().Image("Icon").Size(146).At(Anchor::TOP, {4, 0});
    widget.fullGlow = AddHighlight(card, "FullGlow").Fill(Edges::All(-6)).With<Pulse>(1.04f);

    const Layout stars = card.Row("Stars", -5).AlongBottom(22, {0, 26, 0, 0});
    for (int i = 0; i < MOST_STARS; ++i) widget.stars.push_back(stars.Icon("ico_star", 22).Hidden());
    widget.spiritBar = card.Bar("SpiritBar", Theme::GREY).AlongBottom(24, {6, 5, 6, 0});
    widget.costIconImage = card.Image("CostIcon").Size(60).Pin(Anchor::TOP_LEFT, {17, -16});
    widget.costText = card.Text("Cost", Theme::Outlined(27)).Size(48, 36).Pin(Anchor::TOP_LEFT, {17, -19});
    return widget;
}

}  // namespace

void BuildDeckRow(Layout row, BattleHud& hud) {
    auto& deck = row.Add<ArenaDeckWidget>();
    hud.deckWidget = deck;
    for (int i = 0; i < MAX_UNITS_PLAYER; ++i) {
        deck.battleUnitWidgets.push_back(BuildCard(row, i));
        hud.battle->cards.push_back(deck.battleUnitWidgets.back()->GetObject());
    }
    // 140 + 28 = 168 high, so it reaches beyond the cards that it surrounds.
    deck.highlightDeck = AddHighlight(row, "HighlightDeck").Size(716, CARD_SIZE.y + 28);
    deck.highlightCost = AddHighlight(row, "HighlightCost").Size(716, 70).Pin(Anchor::CENTER, {0, 53});
}

void BuildBlitzGauge(Layout strip, BattleHud& hud) {
    auto& widget = strip.Add<BattleBlitzWidget>();
    hud.blitzWidget = widget;
    const auto bar = strip.Bar("BlitzBar", Theme::GOLD).Size(600, 28).Pin(Anchor::CENTER, {6, 0});
    // Notches mark only the borders between units, not the ends of the bar. A maximum of 4, for
    // example, would give three, at 0.25, 0.5 and 0.75 of the width.
    for (int notch = 1; notch < Battle::MAX_BLITZ; ++notch) {
        const Vec2 place{static_cast<float>(notch) / Battle::MAX_BLITZ, 0.5f};
        bar.Box("Notch").Size(3, 20).Pin(place).With<ColorFill>(Theme::INK.WithAlpha(0.6f));
    }
    widget.blitzBar = bar;
    widget.blitzCountTmt = bar.Text("Count", Theme::Outlined(24, Theme::GOLD)).Size(40, 32).Pin(Anchor::RIGHT, {20, 0});
    widget.icon = bar.Icon("ico_blitz", 46).Pin(Anchor::LEFT, {-14, 0});
    widget.highlight = AddHighlight(strip, "Highlight").Size(700, 60);
}

}  // namespace Vorn
