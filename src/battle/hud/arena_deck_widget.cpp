/*
 * Shows the player's cards and passes taps on to the match. Bind ties each widget to a gauge by
 * its index; from then on the card reads its spirit from the battle every late frame. An automatic
 * summon plays an effect that takes over the display until it ends.
 */
#include "battle/hud/arena_deck_widget.h"

#include "battle/hud/highlight.h"
#include "engine/audio/audio.h"
#include "frame/global.h"

namespace Vorn {
namespace {

struct ElementLook {
    const char* frame;
    const char* icon;
    Color bar;
};

// By ElementalType. A card shows the very gem that fills it.
constexpr ElementLook ELEMENT_LOOKS[]{
    {"Battle/card_plain", "UI/icon/ico_potion", Color::Hex(0x9aa4bd)},
    {"Battle/card_fire", "Puzzle/gem_red", Color::Hex(0xff6a4a)},
    {"Battle/card_cold", "Puzzle/gem_blue", Color::Hex(0x45b4ff)},
    {"Battle/card_poison", "Puzzle/gem_green", Color::Hex(0x6fe04a)},
    {"Battle/card_light", "Puzzle/gem_yellow", Color::Hex(0xffd640)},
    {"Battle/card_dark", "Puzzle/gem_purple", Color::Hex(0xc070ff)},
};

const ElementLook& LookOf(ElementalType element) {
    const auto index = static_cast<size_t>(element);
    // An element outside the table gets the plain look of entry 0.
    return ELEMENT_LOOKS[index < std::size(ELEMENT_LOOKS) ? index : 0];
}

}  // namespace

void BattleUnitWidget::Bind(Battle& match, int deckIndex) {
    // A slot without a valid gauge leaves battle unset, and that is what makes OnLateFrame and
    // OnClick do nothing for it.
    if (deckIndex >= std::ssize(match.Gauges()) || !match.Gauges()[deckIndex].IsValid()) return;
    battle = match;
    index = deckIndex;
    ShowUnit(*match.Gauges()[index].Data());
    match.onSummoned.Add(this, [this](int summoned, bool automatic) {
        if (summoned == index && automatic) SpawnEffect();
    });
}

void BattleUnitWidget::ShowUnit(const UnitData& unit) {
    const ElementLook& look = LookOf(unit.ElementalType);
    frame->SetSprite(look.frame);
    iconImage->SetSprite(Global::RES_UNIT_ICON + unit.Icon);
    costIconImage->SetSprite(look.icon);
    spiritBar->fill->Get<Image>()->color = look.bar;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < unit.Star);
    // Must be set before ShowSpirit, which measures the bar and the text against it.
    cost = unit.Cost;
    ShowSpirit(0);
}

void BattleUnitWidget::OnLateFrame(float) {
    if (!battle) return;
    // The glow outlasts the full gauge: it stays on while the effect runs, whatever the battle's
    // gauge holds by then.
    fullGlow->SetActive(battle->IsPlayerSpiritFull(index) || spawnEffect.IsActive());
    // Live values wait for the effect's end, or they would overwrite the full gauge that it shows.
    if (!spawnEffect.IsActive()) ShowSpirit(battle->GetPlayerSpirit(index));
}

void BattleUnitWidget::ShowSpirit(int spirit) {
    // The exchange stores the new value and compares it with the old one, so the icon bounces on a
    // gain and not on each frame or on a drop.
    if (spirit > std::exchange(shownSpirit, spirit)) Bounce(costIconImage->GetObject());
    spiritBar->Set(static_cast<float>(spirit), static_cast<float>(cost));
    // The text counts down what is still missing: a cost of 30 with 12 spirit shows 18, and a
    // surplus shows 0.
    costText->SetNumber(std::max(int64_t{cost} - spirit, int64_t{0}));
}

void BattleUnitWidget::OnClick() {
    if (battle && !battle->SummonByTap(index)) World::Get<Audio>().Play("gauge_not_full");
}

void BattleUnitWidget::SpawnEffect() {
    // A summon during a running effect does not restart it, so the card's scale has one sequence
    // at a time.
    if (spawnEffect.IsActive()) return;
    ShowSpirit(cost);
    // The card swells for 0.3 seconds, holds for 0.1, empties its gauge, then shrinks for 0.1,
    // half a second in all.
    spawnEffect = Sequence{this}
                      .Append(Tweens::Scale(GetObject(), 1.1f, 0.3f).SetEase(Ease::InOutSine))
                      .AppendInterval(0.1f)
                      .AppendCallback([this] { ShowSpirit(0); })
                      .Append(Tweens::Scale(GetObject(), 1, 0.1f).SetEase(Ease::InOutSine));
}

void ArenaDeckWidget::Bind(Battle& battle) {
    // A widget's place in the list is its deck index.
    for (int i = 0; i < std::ssize(battleUnitWidgets); ++i) battleUnitWidgets[i]->Bind(battle, i);
}

void ArenaDeckWidget::HighlightDeck() {
    PulseHighlight(highlightDeck);
}

void ArenaDeckWidget::HighlightCost() {
    PulseHighlight(highlightCost);
}

}  // namespace Vorn
