/*
 * Shows each device prompt as a popup with one button per answer. The template supplies only an
 * empty column, which Present fills, so it is registered before the device's event is connected.
 */
#include "frame/kit/system_prompt.h"

#include "engine/device/device.h"
#include "frame/kit/layout.h"

namespace Vorn {
namespace {

constexpr const char* TEMPLATE_NAME = "UI/SystemPrompt";
constexpr const char* CHOICES = "Choices";

void BuildSystemPrompt(Layout ui) {
    ui.AsPopup().Column(CHOICES);
}

void Present(const SystemPrompt& prompt) {
    Popup& popup = *Popup::Open(TEMPLATE_NAME, prompt.title, prompt.message);
    const Layout choices{*popup.GetObject().Find(CHOICES)};
    for (int index = 0; index < std::ssize(prompt.buttons); ++index) {
        const auto button = choices.Button(fmt::format("Choice{}", index), index == 0 ? Tone::Confirm : Tone::Neutral);
        button->label = button.Text("Label", Theme::HEADING);
        button->label->SetText(prompt.buttons[index]);
        // `onChosen` is captured by copy, because the choice comes after Present has returned.
        const auto choose = [&popup, index, onChosen = prompt.onChosen] {
            // A choice that arrives when the popup is no longer visible is ignored.
            if (!popup.IsVisible()) return;
            popup.Hide();
            onChosen(index);
        };
        button->onClick.Add(popup, choose);
        // Back answers like the last button: index 1 of two.
        if (index + 1 == std::ssize(prompt.buttons)) popup.onBack.Add(popup, choose);
    }
}

}  // namespace

void PresentSystemPrompts() {
    World::Get<Templates>().Register(TEMPLATE_NAME, BuildSystemPrompt);
    auto& device = World::Get<Device>();
    device.onPrompt.Add(device, Present);
}

}  // namespace Vorn
