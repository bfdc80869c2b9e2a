#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace Vorn {

struct CanvasGroup;

// A part of the UI that is shown and hidden by its object's name. A hidden screen's object is inactive.
class Screen : public Component {
public:
    enum class Transition { None, Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };

    Transition transition = Transition::Fade;
    float showDuration = 0.25f;
    float hideDuration = 0.15f;
    Handle<Object> body;  // What the transition moves while the whole screen fades; by default the screen itself.
    bool startsShown = false;
    // A modal screen comes to the front when it is shown, and Back goes to it alone.
    bool modal = false;
    std::string showSound;
    std::string hideSound;

    const std::string& Name() const { return GetObject().name; }

    // Activates the screen at once. showStarted fires later in the frame, when the caller has handed over its record.
    void Show(bool instant = false);
    void Hide(bool instant = false);
    // From Show until Hide, whatever the animation is doing.
    bool IsVisible() const { return state == State::Starting || state == State::Showing || state == State::Shown; }
    bool IsAnimating() const { return state != State::Shown && state != State::Hidden; }

    Event<> showStarted;
    Event<> showEnded;
    Event<> hideStarted;
    Event<> hideEnded;
    // Back, on a modal screen that the history does not close. Without a listener Back does nothing there.
    Event<> onBack;

protected:
    void OnCreated() override;

private:
    enum class State { Hidden, Starting, Showing, Shown, Hiding };

    void OnLateFrame(float dt) override;
    void FinishHiding();
    void Pose(float value);

    Handle<CanvasGroup> group;
    State state = State::Hidden;
    float progress = 0;
    Vec3 shift{0};  // How far the transition has moved the body from its place.
};

// The screens of the loaded scenes and what Back does: World::Get<Screens>().
class Screens : public Lifetime {
public:
    Screens();

    Screen* Find(std::string_view name) const;
    // Those that are on display, animations included, in the order they were shown.
    std::vector<Screen*> Displayed() const;
    bool IsAnimating() const;

    // Back hides the screen. The entry goes when the screen is hidden in any other way.
    void AddHideHistory(Screen& screen);
    // Back shows the screen.
    void AddShowHistory(Screen& screen);
    void Back();

    // Back does nothing until this is lifted or the owner ends. Popups still answer to it.
    void BlockBack(Owner owner) { backBlocks.push_back(std::move(owner)); }
    void UnblockBack(const Owner& owner);

private:
    friend class Screen;

    struct HistoryEntry {
        Handle<Screen> screen;
        bool shows;
    };

    void MoveToTop(Screen& screen);
    bool ForgetHistory(const Screen& screen, bool shows);
    Screen* TopModal() const;
    void BackThroughHistory();

    std::vector<Handle<Screen>> screens;
    std::vector<HistoryEntry> history;
    std::vector<Owner> backBlocks;
};

}  // namespace Vorn
