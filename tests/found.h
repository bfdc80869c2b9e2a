#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Vorn {

// What a look-up found. When it found nothing, the test fails here and says what it missed, where reaching through the
// null would end the whole binary.
template <class T>
T& Found(T* found, std::string_view what) {
    if (!found) throw std::runtime_error("Not found: " + std::string(what));
    return *found;
}

// An object of the loaded scenes, or one below another, by name.
inline Object& FindObject(std::string_view name) {
    return Found(World::Get<Scenes>().Find(name), name);
}

inline Object& FindObject(Object& parent, std::string_view name) {
    return Found(parent.Find(name), name);
}

}  // namespace Vorn
