/*
 * Runs the showing and hiding of screens and decides what Back closes. Show and Hide set a state
 * that OnLateFrame carries forward by moving progress between 0 and 1, and Pose turns progress
 * into alpha, scale and shift. Screens keeps its list in the order of showing, the latest at the
 * end, and a history of what Back is to hide or show. Hide takes the screen's own entry out of
 * that history, so the two stay in step.
 */
#include "engine/ui/screen.h"

#include "engine/anim/ease.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/popup.h"

namespace Vorn {
namespace {

constexpr float POP_START_SCALE = 0.8f;
constexpr float SLIDE_DISTANCE = 160;

// The side that the body comes in from. Transitions that do not slide get zero, which keeps their
// shift at zero too.
Vec3 EntryDirection(Screen::Transition transition) {
    switch (transition) {
        case Screen::Transition::FromLeft: return {-1, 0, 0};
        case Screen::Transition::FromRight: return {1, 0, 0};
        case Screen::Transition::FromTop: return {0, 1, 0};
        case Screen::Transition::FromBottom: return {0, -1, 0};
        default: return Vec3{0};
    }
}

}  // namespace

void Screen::OnCreated() {
    group = GetObject().GetOrAdd<CanvasGroup>();
    if (!body) body = GetObject();
    World::Get<Screens>().MoveToTop(*this);
    // From here on the group is set and Show takes effect. Until then Show and Hide only leave
    // their wish in startsShown.
    if (startsShown) Show(true);
    GetObject().SetActive(IsVisible());
}

void Screen::Show(bool instant) {
    // Asked for by a component that was created before this one.
    if (!group) startsShown = true;
    if (!group || IsVisible()) return;

    state = State::Starting;
    group->interactable = true;
    // A screen caught while hiding goes on from the progress it has, so it does not jump; one that
    // was hidden starts from 0.
    Pose(instant || transition == Transition::None ? 1 : progress);
    World::Get<Screens>().MoveToTop(*this);
    if (modal) GetObject().BringToFront();
    GetObject().SetActive(true);
    if (!instant && !showSound.empty()) World::Get<Audio>().Play(showSound);
}

void Screen::Hide(bool instant) {
    if (!group) startsShown = false;
    if (IsVisible()) {
        state = State::Hiding;
        group->interactable = false;
        World::Get<Screens>().ForgetHistory(*this, false);
        if (!instant && !hideSound.empty()) World::Get<Audio>().Play(hideSound);
        hideStarted.Fire();
    }
    const bool atOnce = instant || transition == Transition::None || !IsRunning();
    // Testing the state again lets an instant Hide cut short a hiding that is under way, and
    // leaves the screen alone if a listener of hideStarted has shown it again.
    if (state == State::Hiding && atOnce) FinishHiding();
}

void Screen::FinishHiding() {
    state = State::Hidden;
    Pose(0);
    GetObject().SetActive(false);
    // Fired last, so that a listener finds the screen fully hidden and can show it again.
    hideEnded.Fire();
}

void Screen::OnLateFrame(float dt) {
    if (state == State::Starting) {
        state = State::Showing;
        showStarted.Fire();
    }
    // The state is read anew, because a listener of showStarted may have hidden the screen. After
    // an instant Show progress is already 1, so showStarted and showEnded fire in the same frame.
    if (state == State::Showing) {
        Pose(progress + dt / showDuration);
        if (progress < 1) return;
        state = State::Shown;
        showEnded.Fire();
    } else if (state == State::Hiding) {
        Pose(progress - dt / hideDuration);
        if (progress <= 0) FinishHiding();
    }
}

void Screen::Pose(float value) {
    progress = Clamp01(value);
    if (transition == Transition::None) return;

    const float eased = Eased(Ease::OutCubic, progress);
    group->alpha = eased;
    if (transition == Transition::Pop) body->SetLocalScale(Lerp(POP_START_SCALE, 1, Eased(Ease::OutBack, progress)));
    const Vec3 newShift = EntryDirection(transition) * SLIDE_DISTANCE * (1 - eased);
    // Only the change in shift is added, so a move that other code makes meanwhile is kept. Coming
    // from the right with eased at 0.75, the body stands 160 * 0.25 = 40 to the right of its
    // place.
    body->SetLocalPosition(body->LocalPosition() + newShift - std::exchange(shift, newShift));
}

Screens::Screens() {
    World::Get<Input>().onKeyDown.Add(this, [this](Key key) {
        if (key == Key::Escape) Back();
    });
}

Screen* Screens::Find(std::string_view name) const {
    for (Screen* screen : screens) {
        if (screen && screen->Name() == name && !screen->GetObject().IsDestroyed()) return screen;
    }
    return nullptr;
}

std::vector<Screen*> Screens::Displayed() const {
    std::vector<Screen*> displayed;
    for (Screen* screen : screens) {
        if (screen && screen->IsRunning()) displayed.push_back(screen);
    }
    return displayed;
}

bool Screens::IsAnimating() const {
    return std::ranges::any_of(Displayed(), &Screen::IsAnimating);
}

void Screens::MoveToTop(Screen& screen) {
    // Erasing before adding keeps a screen in the list once, and clears out handles whose screen
    // is gone.
    std::erase_if(screens, [&](const Handle<Screen>& each) { return !each || each == &screen; });
    screens.emplace_back(screen);
}

void Screens::AddHideHistory(Screen& screen) {
    // An earlier entry of the same kind goes first, so the screen has one at most, at the newest
    // place.
    ForgetHistory(screen, false);
    history.push_back({screen, false});
}

void Screens::AddShowHistory(Screen& screen) {
    ForgetHistory(screen, true);
    history.push_back({screen, true});
}

bool Screens::ForgetHistory(const Screen& screen, bool shows) {
    // Dead entries are erased separately, so that they do not count in the result: whether this
    // screen had such an entry.
    std::erase_if(history, [](const HistoryEntry& entry) { return !entry.screen; });
    return std::erase_if(
               history, [&](const HistoryEntry& entry) { return entry.screen == &screen && entry.shows == shows; }) > 0;
}

void Screens::UnblockBack(const Owner& owner) {
    std::erase_if(backBlocks, [&](const Owner& block) { return !block.IsAlive() || block.SameAs(owner); });
}

Screen* Screens::TopModal() const {
    Screen* top = nullptr;
    for (Screen* screen : Displayed()) {
        // Popups are drawn over every other screen, whichever came later.
        const bool covered = dynamic_cast<Popup*>(top) && !dynamic_cast<Popup*>(screen);
        if (screen->modal && !covered) top = screen;
    }
    return top;
}

void Screens::Back() {
    Screen* modal = TopModal();
    // Only a popup gets past a block. With no modal screen the cast gives null, so the history is
    // blocked as well.
    if (!dynamic_cast<Popup*>(modal) && std::ranges::any_of(backBlocks, &Owner::IsAlive)) return;
    if (!modal) return BackThroughHistory();
    // A modal screen that is still animating out takes the key press without effect, and nothing
    // beneath it reacts.
    if (!modal->IsVisible()) return;

    // Entries made since it opened belong to pages inside it.
    const bool innerPage =
        !history.empty() && history.back().screen && history.back().screen->GetObject().IsWithin(modal->GetObject());
    if (innerPage) return BackThroughHistory();
    // The history closes the modal screen only if it holds an entry for it, wherever that stands;
    // otherwise the screen's listeners decide.
    if (ForgetHistory(*modal, false)) return modal->Hide();
    modal->onBack.Fire();
}

void Screens::BackThroughHistory() {
    while (!history.empty()) {
        // Copied and removed before it is acted on, since Hide edits the history itself. Entries
        // whose screen is gone or already in the wanted state are dropped without using up the key
        // press.
        const HistoryEntry entry = history.back();
        history.pop_back();
        if (entry.screen && entry.screen->IsVisible() != entry.shows)
            return entry.shows ? entry.screen->Show() : entry.screen->Hide();
    }
}

}  // namespace Vorn
