/*
 * Raises the prompts in which a player decides how a simulated service behaves, and hands the
 * chosen button's index to the service.
 */
#include "engine/device/services/simulation.h"

#include "engine/device/device.h"
#include "engine/scene/routine.h"
#include "engine/text/localization.h"

namespace Vorn::Simulation {

std::string Text(std::string_view term) {
    return Translate(fmt::format("Simulated/{}", term));
}

void Choose(std::string_view title, const std::string& question, const std::vector<std::string_view>& outcomes,
            Callback<int> onChosen) {
    auto& device = World::Get<Device>();
    if (!device.onPrompt.HasListeners()) {
        // The outcomes must not be empty, or the index would be -1. With four of them it is 3.
        Delay(device, 0, [onChosen, last = static_cast<int>(outcomes.size()) - 1] { onChosen(last); });
        return;
    }
    // The question is used as it comes, so callers translate it themselves, unlike the title and
    // the outcomes.
    SystemPrompt prompt{Text(title), question + "\n" + Text("NOTE"), {}, std::move(onChosen)};
    for (const std::string_view outcome : outcomes) prompt.buttons.push_back(Text(outcome));
    device.onPrompt.Fire(prompt);
}

Identity Player(std::string_view service, int index) {
    // Ids count from 1 while indices count from 0: "apple" with 0 gives "apple-1".
    return {fmt::format("{}-{}", service, index + 1), index == 0 ? "Tester A" : "Tester B"};
}

void ChooseSignIn(std::string_view title, Callback<int> onChosen) {
    // The order must fit SignInOutcome: the players take 0 and 1, FAIL is 2 and CANCEL 3.
    Choose(title, Text("SIGN_IN"), {"PLAYER_A", "PLAYER_B", "FAIL", "CANCEL"}, std::move(onChosen));
}

}  // namespace Vorn::Simulation
