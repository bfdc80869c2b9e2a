#pragma once

#include "engine/ui/popup.h"
#include "frame/reward_presentation.h"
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
    // The same for any of the screens of that name, or any of the popups made from the template of that name.
    static bool IsVisible(std::string_view name);

    // A toast. The text is shown as it is, and replaces the last one.
    void NotifyText(std::string_view msg, float duration = TEXT_NOTIFICATION_DELAY);
    // Both texts are terms, or else are shown as they are. An empty message only runs the callback, and gives null.
    static Popup* ShowOkPopup(std::string_view msg, std::string_view title = "", Callback<> callback = nullptr);

    // Presents what a reply has granted, once it is in the player's state: the chest window, or tokens that fly from
    // the origin (by default the middle of the screen) to the lobby's counters.
    static void ShowReward(const Ref<RewardInfo>& info, const Object* origin = nullptr);
    static void ShowReward(const List<Ref<Resource>>& rewards, const Object* origin = nullptr) {
        ShowRewardDefault(rewards, origin);
    }
    static void ShowRewardTreasure(const Ref<RewardInfo>& info);
    static void ShowRewardDefault(const Ref<RewardInfo>& info, const Object* origin) {
        ShowRewardDefault(info->Rewards, origin);
    }
    static void ShowRewardDefault(const List<Ref<Resource>>& rewards, const Object* origin);
    // Its two halves: lowering the counters, and flying the tokens that raise them again.
    static void CutRewardDefault(const List<Ref<Resource>>& rewards);
    static void CreateReward(const List<Ref<Resource>>& rewards, const Object* origin = nullptr);

    // Lowers the counters by a battle reward that is still to be shown.
    static void ReadyDisplay(const Ref<DisplayInfo>& info);
    // The callback runs when the record's window has closed, or at once when it has none.
    static void ShowDisplay(const Ref<DisplayInfo>& info, Callback<> callback);

    // The chest window while it waits for the server.
    static void OpenRewardTreasure();
    static void CloseRewardTreasure();

private:
    Handle<Popup> textNotification;
};

}  // namespace Vorn
