#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/label.h"

namespace Vorn {

// A number that rolls towards its target in rounds of a second. A new target is taken up by the next round.
class FxCounter : public Component {
public:
    static constexpr float COUNT_DURATION = 1.0f;

    Handle<Label> countTmt;

    void Initialize(int init);
    void IncCounter(int amount) { SetCounter(TruncateToInt(static_cast<double>(target) + amount)); }
    void SetCounter(int value) { target = value; }
    int GetCount() const { return target; }

private:
    void StartRound();
    void Show(int value);

    int current = 0;
    int target = 0;
    Tween tweener;
};

}  // namespace Vorn
