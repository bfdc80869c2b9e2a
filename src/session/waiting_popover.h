#pragma once

#include "engine/anim/tween.h"
#include "frame/kit/layout.h"

namespace Vorn {

// Blocks touches while the server is awaited. It stays invisible at first, so that a quick answer does not flicker.
class WaitingPopover : public Component {
public:
    static constexpr float INITIAL_DURATION = 1.5f;
    static constexpr float FADEIN_DURATION = 2;

    void Open();
    void Close() { End(); }
    void End() { GetObject().SetActive(false); }
    bool IsOpen() const { return GetObject().IsActive(); }

private:
    void OnCreated() override { End(); }
    void OnDisabled() override { openSequence.Kill(); }

    Tween openSequence;
};

void BuildWaitingPopover(Layout ui);

}  // namespace Vorn
