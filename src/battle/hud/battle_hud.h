/*
 * Declares the component that reads the battle each late frame and hands its values to the widgets
 * it holds.
 */
#pragma once

#include "battle/hud/arena_deck_widget.h"
#include "battle/hud/arena_top_widget.h"
#include "battle/hud/battle_blitz_widget.h"
#include "battle/hud/fx_counter.h"
#include "battle/hud/name_cards.h"

namespace Vorn {

// Keeps everything around the field in step with the match.
class BattleHud : public Component {
public:
    // Both players have the same set of widgets, so ShowSide can serve either.
    struct Side {
        Handle<ArenaUserInfo> userInfo;
        Handle<ValueBar> teamCountBar;
        Handle<FxCounter> potionCounter;
    };

    // Must be set before the first frame, which follows it without a check.
    Handle<Battle> battle;
    Side player, enemy;
    Handle<Label> BattleTimeText;
    Handle<ArenaTopWidget> topWidget;
    Handle<ArenaDeckWidget> deckWidget;
    Handle<BattleBlitzWidget> blitzWidget;

private:
    void OnFirstFrame() override;
    void OnLateFrame(float) override;
    void ShowNames();
    void ShowSide(const Side& widgets, UnitSide side);
    void ShowTime();
    void Highlight(Battle::HudPart part);

    // The reading last drawn. Starting at -1 makes a first reading of 0 or more count as a change.
    int shownSeconds = -1;
};

}  // namespace Vorn
