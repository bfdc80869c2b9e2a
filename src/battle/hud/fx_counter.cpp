#include "battle/hud/fx_counter.h"

namespace Vorn {

void FxCounter::Initialize(int init) {
    target = init;
    Show(init);
    tweener.Kill();
    StartRound();
}

void FxCounter::StartRound() {
    const auto roll = [this, from = static_cast<double>(current), to = target](float progress) {
        Show(RoundToInt(from + (to - from) * progress));
    };
    tweener = Tween{this, COUNT_DURATION, roll}.OnComplete(this, [this] { StartRound(); });
}

void FxCounter::Show(int value) {
    current = value;
    if (countTmt) countTmt->SetNumber(value);
}

}  // namespace Vorn
