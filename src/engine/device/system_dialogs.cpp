/*
 * Turns alerts and rating requests into prompts fired on the device's `onPrompt` event, each with
 * its button texts and a callback for the chosen index. The rating answer is kept in the settings,
 * and that stored number decides whether a later request goes out.
 */
#include "engine/device/system_dialogs.h"

#include "engine/device/device.h"
#include "engine/resources/settings.h"

namespace Vorn {

void ShowAlert(std::string title, std::string message, std::string accept, std::string decline,
               Callback<int> onChosen) {
    World::Get<Device>().onPrompt.Fire(
        {std::move(title), std::move(message), {std::move(accept), std::move(decline)}, std::move(onChosen)});
}

namespace RatingPrompt {
namespace {

// Each value is both a button's index in Request and the number kept in the settings, so the order
// here must match the button list there: rate, reject, postpone.
enum Answer { RATE, NEVER, LATER };
constexpr const char* ANSWER_KEY = "RatingAnswer";

int StoredAnswer() {
    return World::Get<Settings>().GetInt(ANSWER_KEY, LATER);
}

}  // namespace

bool HasRated() {
    return StoredAnswer() == RATE;
}

bool CanRequest() {
    return StoredAnswer() == LATER;
}

void Request(const Texts& texts) {
    if (!CanRequest()) return;
    const auto remember = [](int answer) { World::Get<Settings>().SetInt(ANSWER_KEY, answer); };
    auto& device = World::Get<Device>();
    device.onPrompt.Fire({texts.title, texts.message, {texts.rate, texts.reject, texts.postpone}, {device, remember}});
}

}  // namespace RatingPrompt
}  // namespace Vorn
