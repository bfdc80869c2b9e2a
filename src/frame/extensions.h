#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/spawn_pool.h"

namespace Vorn {

class Model;
class Screen;

// Small shared operations. Those on the game's own types are in the folders that hold those types.
namespace Extensions {

// The first object of that name, depth first from the root itself: among the active ones, and among all.
Object* getChildObject(Object& root, std::string_view name);
inline Object* Search(Object& target, std::string_view name) {
    return target.Find(name);
}

// The default value for an index outside the array.
template <class Array>
auto At(const Array& array, int idx) {
    using Element = std::remove_cvref_t<decltype(array[0])>;
    return idx >= 0 && static_cast<size_t>(idx) < std::size(array) ? Element{array[idx]} : Element{};
}

// The value is clamped to the first range.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
float GetMaxY(const Object& rect, float height);
float GetMinY(const Object& rect, float height);
std::vector<uint8_t> ReadAllBytes(std::istream& reader);

using OnLoadTemplate = std::function<const Template*()>;
// The pool's template of that name. One that it lacks comes from the loader, and is the pool's from then on.
const Template* GetTemplate(SpawnPool& pool, const std::string& name, const OnLoadTemplate& loader = nullptr);

void AddHideHistory(Screen& element);
void AddShowHistory(Screen& element);

}  // namespace Extensions

namespace EngineExt {

void SetAlpha(Model& model, float value);
inline Vec3 Reset(Vec3) {
    return Vec3{0};
}
inline Vec3 ResetXCoord(Vec3 vector) {
    return {0, vector.y, vector.z};
}
inline Vec3 ResetYCoord(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
inline Vec3 ResetZCoord(Vec3 vector) {
    return {vector.x, vector.y, 0};
}
Sprite ToSprite(const Pixels& texture);
// At most that many UTF-16 units, without splitting a character.
std::string Truncate(std::string_view text, int max);

}  // namespace EngineExt

namespace DebugHelper {

inline void Assert(bool /*condition*/) {}
inline void Log(std::string_view message) {
    Vorn::Log::Info("{}", message);
}
inline void LogConsole(std::string_view message) {
    Log(message);
}

}  // namespace DebugHelper
}  // namespace Vorn
