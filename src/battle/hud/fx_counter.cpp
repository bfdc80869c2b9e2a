#include "battle/hud/fx_counter.h"

namespace Vorn {

void FxCounter::Initialize(int init) {
    target = init;
    Show(init);
    tweener.Kill();
    StartRound();
}

void FxCounter::StartRound() {
    // Captures that fit in the function itself, so that a counter rolling on for ever asks the heap for nothing.
    const auto roll = [this, from = current, to = target](float progress) {
        Show(RoundToInt(from + (to - static_cast<double>(from)) * progress));
    };
    tweener = Tween{this, COUNT_DURATION, roll}.OnComplete(this, [this] { StartRound(); });
}

void FxCounter::Show(int value) {
    current = value;
    if (countTmt) countTmt->SetNumber(value);
}

}  // namespace Vorn
