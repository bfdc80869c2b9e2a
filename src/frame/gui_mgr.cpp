/*
 * Finds screens by name in the shared Screens and shows, hides or queries them; an unknown name is
 * ignored or counts as not shown. It also opens the text notice and the OK popup, and remembers
 * just the notice, so that the next one can replace it.
 */
#include "frame/gui_mgr.h"

#include "frame/extensions.h"
#include "frame/helpers.h"
#include "frame/script_localization.h"
#include "frame/ui/popups.h"

namespace Vorn {

Screen* GuiMgr::GetElement(std::string_view name) {
    return World::Get<Screens>().Find(name);
}

void GuiMgr::ShowElement(std::string_view name, bool addToHistory, bool instantAction) {
    Screen* element = GetElement(name);
    if (!element) return;
    element->Show(instantAction);
    if (addToHistory) Extensions::AddHideHistory(*element);
}

void GuiMgr::HideElement(std::string_view name, bool instantAction) {
    if (Screen* element = GetElement(name)) element->Hide(instantAction);
}

bool GuiMgr::IsShown(std::string_view name) {
    const Screen* element = GetElement(name);
    return element && element->IsVisible();
}

bool GuiMgr::IsVisible(std::string_view name) {
    // GetElement yields a single screen for a name, so this goes through the displayed ones to
    // catch several popups made from one template.
    return std::ranges::any_of(World::Get<Screens>().Displayed(), [&](const Screen* each) {
        const auto* popup = dynamic_cast<const Popup*>(each);
        return (each->Name() == name || (popup && popup->TemplateName() == name)) && each->IsVisible();
    });
}

void GuiMgr::NotifyText(std::string_view msg, float duration) {
    if (textNotification) textNotification->GetObject().Destroy();
    textNotification = Popup::Open("UI/TextNotification", "TextNotification", msg, duration);
}

Popup* GuiMgr::ShowOkPopup(std::string_view msg, std::string_view title, Callback<> callback) {
    if (msg.empty()) {
        callback();
        return nullptr;
    }
    // An empty title falls back to the system's own; a given one goes through GetStr and may be a
    // term or plain text.
    const std::string titleText = title.empty() ? ScriptLocalization::System::CLIENT_MSG() : Helpers::GetStr(title);
    return OkTxtPopup::Open(titleText, Helpers::GetStr(msg), ScriptLocalization::System::CLIENT_OK(),
                            std::move(callback));
}

}  // namespace Vorn
