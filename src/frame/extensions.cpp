/*
 * Implements the shared helpers: a search down the object tree, range and edge arithmetic, and
 * thin forwards to the screen history, sprite and text modules. They keep no state of their own;
 * lasting changes land in the pool, the Screens or the model.
 */
#include "frame/extensions.h"

#include <istream>
#include <iterator>

#include "engine/render/model.h"
#include "engine/text/utf8.h"
#include "engine/ui/screen.h"

namespace Vorn {
namespace Extensions {

Object* getChildObject(Object& root, std::string_view name) {
    if (root.name == name) return &root;
    for (Object* child : root.Children()) {
        // An inactive child is skipped with its whole subtree, but the root is matched without
        // that check.
        if (Object* found = child->IsActive() ? getChildObject(*child, name) : nullptr) return found;
    }
    return nullptr;
}

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    const float clamped = std::min(std::max(value, fromMin), fromMax);
    // The source ends must differ, since equal ones make this 0 / 0. Mapping 15 from 0..10 to
    // 0..100 clamps it to 10 and gives 100.
    return (toMax - toMin) * ((clamped - fromMin) / (fromMax - fromMin)) + toMin;
}

float GetMaxY(const Object& rect, float height) {
    return rect.LocalPosition().y - height / 2 + rect.Size().y / 2;
}

float GetMinY(const Object& rect, float height) {
    return height / 2 + rect.LocalPosition().y - rect.Size().y / 2;
}

std::vector<uint8_t> ReadAllBytes(std::istream& reader) {
    return {std::istreambuf_iterator<char>{reader}, {}};
}

const Template* GetTemplate(SpawnPool& pool, const std::string& name, const OnLoadTemplate& loader) {
    if (const Template* known = pool.FindTemplate(name); known || !loader) return known;
    Log::Warning("The pool \"{}\" has no template \"{}\"; calling the loader.", pool.Name(), name);
    const Template* loaded = loader();
    // The entry is stored under the requested name, so the next lookup finds it without the
    // loader.
    return loaded ? &pool.Register({name, loaded->build}) : nullptr;
}

void AddHideHistory(Screen& element) {
    World::Get<Screens>().AddHideHistory(element);
}

void AddShowHistory(Screen& element) {
    World::Get<Screens>().AddShowHistory(element);
}

}  // namespace Extensions

namespace EngineExt {

void SetAlpha(Model& model, float value) {
    model.color.a = value;
}

Sprite ToSprite(const Pixels& texture) {
    return SpriteFromPixels(texture);
}

std::string Truncate(std::string_view text, int max) {
    return std::string{Utf8::Truncate(text, std::max(max, 0))};
}

}  // namespace EngineExt
}  // namespace Vorn
