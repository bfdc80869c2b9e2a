/*
 * Plays at random from a given seed, for a given number of actions. Each Act collects the points
 * of the controls that can be operated, picks one, presses Escape, drags or taps, and then lets a
 * few frames pass. The choices share one generator, so an added draw changes the course of
 * everything after it.
 */
#include <random>

#include "engine/ui/pointer.h"
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

bool Quits(const Object& control) {
    return control.name == "quitButton";
}

// Plays at random. Its chance is its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Driver& driver, uint32_t seed) : driver(driver), chance(seed) {}

    void Act() {
        driver.WaitUntil(
            "anything to operate",
            [this] {
                if (FindOperable()) return true;
                // These five frames and the one that WaitUntil steps make six a round, so the
                // patience is divided by 6: 60 s becomes 10 s, which is 600 rounds or about 3600
                // frames.
                for (int frame = 0; frame < GLANCE_FRAMES; ++frame) driver.Step();
                return false;
            },
            Driver::PATIENCE / (1 + GLANCE_FRAMES));
        const Vec2 control = operable[Below(operable.size())];
        switch (Below(10)) {
            case 0: driver.Press(Key::Escape); break;
            case 1: DragFrom(control); break;
            case 2: DragFrom(AnyPoint()); break;
            default: driver.Tap(control);
        }
        // Often too short for a screen to arrive: hasty input is what finds faults.
        for (size_t frames = Below(Driver::FRAME_RATE / 2); frames > 0; --frames) driver.Step();
    }

private:
    // Looking costs far more than a frame does.
    static constexpr int GLANCE_FRAMES = 5;

    // The limit must not be 0. For operable it is not, since the wait in Act ends only once
    // FindOperable has found something.
    size_t Below(size_t limit) { return chance() % limit; }

    Vec2 AnyPoint() {
        const Vec2 window = World::Get<Device>().screenSize;
        return {Below(RoundToInt(window.x)), Below(RoundToInt(window.y))};
    }

    bool FindOperable() {
        operable.clear();
        for (const ShownControl& control : ReachableControls()) {
            if (control.enabled && !Quits(*control.object)) operable.push_back(control.point);
        }
        return !operable.empty();
    }

    void DragFrom(Vec2 point) {
        const Control* control = Pointer::ControlAt(point);
        // A random starting point may lie on the quit button, which operable leaves out, so it is
        // checked again here.
        if (!control || !Quits(control->GetObject())) driver.Drag(point, AnyPoint());
    }

    Driver& driver;
    std::mt19937 chance;
    std::vector<Vec2> operable;
};

}  // namespace

void AddMonkeyCommand(Commands& commands) {
    commands["monkey"] = [](Call& call) {
        Monkey monkey{call.driver, call.Count(0)};
        for (uint32_t left = call.Count(1); left > 0; --left) monkey.Act();
    };
}

}  // namespace Vorn::Drive
