#pragma once

#include "devtools/stress/stress_bot.h"
#include "frame/kit/layout.h"

namespace Vorn {

// Loads a server by logging in many simulated players. They are stopped when the screen goes.
class DevStress : public Component {
public:
    static constexpr int BOT_COUNT = 888;

    Handle<Label> statsTxt;
    Handle<Label> botCountTxt;

    void StartStress();  // All at once.
    void StartBot();     // One a frame.

private:
    void OnFrame(float dt) override;
    void OnDisabled() override;
    void AddBot(int idx);
    Routine AddBotsInTurn();

    std::unique_ptr<BotContext> context;
    std::vector<std::unique_ptr<StressBot>> bots;
    float stressTime = 0;
};

void BuildStressWindow(Layout ui);

}  // namespace Vorn
