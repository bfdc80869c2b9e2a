/*
 * Keeps a stock of moves that grows with time and is spent one at a time. The first frame turns
 * the constants into refill rates; UpdateEnergy then adds, UseEngergy takes, and UpdateBar draws
 * the stock when called.
 */
#include "battle/hud/battle_move_widget.h"

#include "battle/hud/highlight.h"
#include "battle/towers/tower.h"
#include "frame/helpers.h"
#include "gamedata/data_mgr.h"

namespace Vorn {

void BattleMoveWidget::OnFirstFrame() {
    const auto constants = DataMgr::Instance()->BattleConstants();
    const Tower* tower = battle->TowerOf(UnitSide::Player);
    const auto rateOf = [share = tower ? tower->GetMovePercent() : 1](float secPerMove) {
        // The tower's share scales the seconds per move: 2 seconds at 0.5 gives one move a second.
        // A product of zero or less gives no refill instead of a division by zero.
        return secPerMove * share > 0 ? 1 / (secPerMove * share) : 0;
    };
    movePerSec = rateOf(constants->PuzzleSecPerMove);
    movePerSecExt = rateOf(constants->PuzzleSecPerMoveExt);
    moveEnergy = constants->PuzzleInitialMove;
    moveBar->SetMax(MAX_MOVE * MOVE_MULTIPLIER);
}

void BattleMoveWidget::UpdateEnergy(int ms) {
    const float rate = battle->IsExtended() ? movePerSecExt : movePerSec;
    moveEnergy = std::min(moveEnergy + static_cast<float>(ms) / 1000 * rate, MAX_MOVE);
}

bool BattleMoveWidget::UseEngergy() {
    // The exchange answers the stock before spending, so 1.4 returns true and leaves 0.4.
    return std::exchange(moveEnergy, std::max(moveEnergy - 1, 0.0f)) >= 1;
}

void BattleMoveWidget::UpdateBar() {
    moveBar->SetValue(moveEnergy * MOVE_MULTIPLIER);
    moveCountTmt->SetText(Helpers::GetMoveString(moveEnergy));
}

void BattleMoveWidget::Highlight() {
    PulseHighlight(highlight, 6);
}

void BattleMoveWidget::Warn(bool warning) {
    // The nearer the stock is to 1, the smaller the number: 0.75 gives 6.5, cut to 6, and an empty
    // stock gives 20.
    if (warning) PulseHighlight(highlight, TruncateToInt(Lerp(2, 20, Clamp01(std::abs(1 - moveEnergy)))), 1.2f, 0.2f);
}

}  // namespace Vorn
