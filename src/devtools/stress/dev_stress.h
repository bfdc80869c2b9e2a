#pragma once

#include "devtools/stress/stress_bot.h"
#include "frame/kit/layout.h"

namespace Vorn {

// Loads a server by logging in many simulated players. A bot that is left waiting stays listed until the screen is
// destroyed, which stops them all.
class DevStress : public Component {
public:
    static constexpr int BOT_COUNT = 888;

    Handle<Label> statsTxt;
    Handle<Label> botCountTxt;

    void StartStress();  // All at once.
    void StartBot();     // One a frame.

private:
    void OnFrame(float dt) override;
    void OnDestroyed() override;
    void AddBot(int idx);
    Routine AddBotsInTurn();

    std::unique_ptr<BotContext> context;
    // After the context, so that the bots are joined before it goes.
    std::vector<std::unique_ptr<StressBot>> bots;
    float stressTime = 0;
};

void BuildStressWindow(Layout ui);

}  // namespace Vorn
