#pragma once

#include "engine/ui/popup.h"
#include "frame/singleton.h"

namespace Vorn {

// Shows, hides and reaches into the screens by name, and opens the standard popups.
class GuiMgr : public Singleton<GuiMgr> {
public:
    static constexpr float TEXT_NOTIFICATION_DELAY = 1;

    static Screen* GetElement(std::string_view name);
    // The first T on the screen or on an active object below it.
    template <class T>
    static T* GetElement(std::string_view name) {
        const Screen* element = GetElement(name);
        return element ? element->GetObject().GetInChildren<T>() : nullptr;
    }

    // With `addToHistory`, Back hides it again.
    static void ShowElement(std::string_view name, bool addToHistory = false, bool instantAction = false);
    template <class T>
    static T* ShowElement(std::string_view name, bool addToHistory = false) {
        ShowElement(name, addToHistory);
        return GetElement<T>(name);
    }

    static void HideElement(std::string_view name, bool instantAction = false);
    static bool IsShown(std::string_view name);
    // The same for any of the screens of that name, such as the popups made from one template.
    static bool IsVisible(std::string_view name);

    // A toast. The text is shown as it is, and replaces the last one.
    void NotifyText(std::string_view msg, float duration = TEXT_NOTIFICATION_DELAY);
    // Both texts are terms, or else are shown as they are. An empty message only runs the callback, and gives null.
    static Popup* ShowOkPopup(std::string_view msg, std::string_view title = "", Callback<> callback = nullptr);

private:
    Handle<Popup> textNotification;
};

}  // namespace Vorn
