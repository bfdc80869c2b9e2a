#include "engine/device/system_dialogs.h"

#include "engine/device/device.h"
#include "engine/resources/settings.h"
#include "engine/text/localization.h"

namespace Vorn {

void ShowAlert(std::string title, std::string message, std::string accept, std::string decline,
               Callback<bool> onChosen) {
    auto& device = World::Get<Device>();
    device.onPrompt.Fire({std::move(title),
                          std::move(message),
                          {std::move(accept), std::move(decline)},
                          {device, [onChosen](int button) { onChosen(button == 0); }}});
}

namespace RatingPrompt {
namespace {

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

void Request(Callback<bool> onAnswered) {
    if (!CanRequest()) return;
    const auto remember = [onAnswered](int answer) {
        World::Get<Settings>().SetInt(ANSWER_KEY, answer);
        onAnswered(answer == RATE);
    };
    auto& device = World::Get<Device>();
    device.onPrompt.Fire(
        {Translate("Device/RATE_TITLE"),
         Translate("Device/RATE_MSG"),
         {Translate("Device/RATE_NOW"), Translate("Device/RATE_NEVER"), Translate("Device/RATE_LATER")},
         {device, remember}});
}

}  // namespace RatingPrompt
}  // namespace Vorn
