/*
 * Turns the words of a script into pointer, wheel, text and key input. A command that names a
 * target lets the screens settle, has the view functions find a point for it, and hands that point
 * to the Driver, which sends the events frame by frame.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

constexpr float LONG_PRESS = 0.7f;

// A point found on a moving screen could be wrong by the time it is pressed, hence Settle first. A
// point with no control under it is let through; only a control that cannot be operated is
// refused.
Vec2 OperablePoint(Driver& driver, const std::string& target) {
    driver.Settle();
    const Vec2 point = PointOn(target);
    const Control* control = Pointer::ControlAt(point);
    if (control && !control->CanBeOperated()) throw Failure("\"{}\" is disabled", target);
    return point;
}

void Tap(Call& call) {
    // Two numbers are a pixel, so "tap 10 20" presses (10, 20) without settling or asking whether
    // the control there is enabled.
    const bool atPixel = call.arguments.size() == 2 && call.IsNumber(0) && call.IsNumber(1);
    call.driver.Tap(atPixel ? call.Point(0) : OperablePoint(call.driver, call.Text()));
}

void Hold(Call& call) {
    const float seconds = call.Seconds(1);
    call.driver.Tap(OperablePoint(call.driver, call.Word(0)), seconds);
}

void DragAfter(float holdSeconds, Call& call) {
    if (call.arguments.size() == 4) return call.driver.Drag(call.Point(0), call.Point(2), holdSeconds);
    if (call.arguments.size() != 2) throw Failure("A drag takes FROM TO or X Y X Y");
    call.driver.Settle();
    const Vec2 from = PointOn(call.Word(0));
    // The start has to be reachable, but the end need only be visible, so a drop may land on
    // something covered.
    call.driver.Drag(from, MiddleOf(call.Word(1)), holdSeconds);
}

// Turns the wheel over the list until the target can be reached or the list is at its end.
bool WheelUntil(Driver& driver, Handle<ScrollView> list, float notches, const std::string& target) {
    while (!FindPoint(target)) {
        const float before = list->Position();
        driver.Send(WheelEvent{list->GetObject().WorldRect().Center(), notches});
        driver.WaitUntil("the list to stop", [&] { return !list->IsMoving(); });
        // A turn that moves the list by less than 1 means it is at its end. Without this the loop
        // would never finish for a target that is not there.
        if (std::abs(list->Position() - before) < 1) return false;
    }
    return true;
}

void Scroll(Call& call) {
    const std::string target = call.Text();
    call.driver.Settle();
    const auto found = World::Get<Scenes>().FindAll<ScrollView>();
    // Turning the wheel runs frames in which lists can go away, so the handles are copied, and one
    // whose list is gone tests false.
    for (const Handle<ScrollView>& list : std::vector<Handle<ScrollView>>(found.begin(), found.end())) {
        const Object* hit = list ? Pointer::HitTest(list->GetObject().WorldRect().Center()) : nullptr;
        if (!hit || !hit->IsWithin(list->GetObject())) continue;
        if (WheelUntil(call.driver, list, -1, target) || WheelUntil(call.driver, list, 1, target)) return;
    }
    // Reached when no list brought up the target. PointOn throws with the reason, or returns
    // quietly if the target is within reach after all.
    PointOn(target);
}

void Type(Call& call) {
    if (!World::Get<Input>().typingArea) throw Failure("No field is being typed in");
    call.driver.Send(TextEvent{call.Text()});
}

void PressKey(Call& call) {
    const auto key = KeyNamed(call.Word(0));
    if (!key) throw Failure("There is no key \"{}\"", call.Word(0));
    call.driver.Settle();
    call.driver.Press(*key);
}

}  // namespace

void AddInputCommands(Commands& commands) {
    commands["tap"] = Tap;
    commands["hold"] = Hold;
    commands["drag"] = [](Call& call) { DragAfter(0, call); };
    commands["carry"] = [](Call& call) { DragAfter(LONG_PRESS, call); };
    commands["scroll"] = Scroll;
    commands["type"] = Type;
    commands["key"] = PressKey;
}

}  // namespace Vorn::Drive
