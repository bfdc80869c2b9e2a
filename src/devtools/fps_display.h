#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// The frame rate, and below it the connection's latency, in the top right corner.
class FPSDisplay : public Component {
public:
    static void Build(Layout canvas);

    bool AlwaysOn = false;

private:
    void OnCreated() override;
    void OnFrame(float dt) override;
    void FitToScreen();

    Handle<Label> label;
    float deltaTime = 0;
};

}  // namespace Vorn
