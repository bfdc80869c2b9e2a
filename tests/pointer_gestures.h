#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

// What a finger does, for tests that have a world but not the whole game.
namespace Vorn::Gestures {

inline void Touch(PointerEvent::Phase phase, Vec2 position) {
    World::Get<Input>().Push(PointerEvent{phase, position});
    World::Current().Run(1.0f / 30);
}

inline void Tap(Vec2 position) {
    Touch(PointerEvent::Phase::Down, position);
    Touch(PointerEvent::Phase::Up, position);
}

inline void Tap(const Object& object) {
    Tap(object.WorldRect().Center());
}

inline void Drag(Vec2 from, Vec2 to) {
    Touch(PointerEvent::Phase::Down, from);
    Touch(PointerEvent::Phase::Move, glm::mix(from, to, 0.5f));
    Touch(PointerEvent::Phase::Move, to);
    Touch(PointerEvent::Phase::Up, to);
}

// Presses the key, and lets the screens' animations end.
inline void Press(Key key) {
    World::Get<Input>().Push(KeyEvent{key});
    World::Current().Run(0.5f);
}

}  // namespace Vorn::Gestures
