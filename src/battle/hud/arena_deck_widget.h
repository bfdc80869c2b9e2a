#pragma once

#include "battle/match/battle.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace Vorn {

// One of the player's five cards: it shows a gauge, and a tap on a full one summons its unit.
class BattleUnitWidget : public Component {
public:
    Handle<Image> frame;
    Handle<Image> iconImage;
    Handle<Image> costIconImage;
    Handle<Label> costText;
    Handle<ValueBar> spiritBar;
    Handle<Object> fullGlow;
    std::vector<Handle<Object>> stars;

    void Bind(Battle& match, int deckIndex);
    void OnClick();
    // Swells the card, which goes on showing a full gauge until it is at its largest.
    void SpawnEffect();

private:
    void OnLateFrame(float) override;
    void ShowUnit(const UnitData& unit);
    void ShowSpirit(int spirit);

    Handle<Battle> battle;
    int index = 0;
    int cost = 0;
    int shownSpirit = 0;
    Sequence spawnEffect;
};

// The row of cards.
class ArenaDeckWidget : public Component {
public:
    std::vector<Handle<BattleUnitWidget>> battleUnitWidgets;
    Handle<Object> highlightDeck;
    Handle<Object> highlightCost;

    void Bind(Battle& battle);
    void HighlightDeck();
    void HighlightCost();
};

}  // namespace Vorn
