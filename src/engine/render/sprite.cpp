/*
 * Finds pictures by name, caches them and wraps their source in a callback that makes the pixels.
 * LoadSprite asks the library, which answers from its cache or goes through Load to a file and
 * then to the fallbacks. An SVG is rasterised at the scale asked for, while decoded pixels come
 * back unchanged at any scale. Null means that there is no picture.
 */
#include "engine/render/sprite.h"

#include <atomic>
#include <sstream>

#include <SDL2/SDL_image.h>

#include "engine/base/file.h"
#include "engine/render/pixels.h"
#include "engine/resources/resources.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"

namespace Vorn {
namespace {

// The value of an attribute of the root element, ready to be read as numbers.
std::istringstream RootAttribute(const std::string& svg, const std::string& attribute) {
    const size_t root = svg.find("<svg");
    // The leading space keeps "width" from matching inside "stroke-width". A match beyond the
    // root's closing bracket belongs to another element and is refused, as is no match, since npos
    // is the largest value.
    const size_t found = svg.find(" " + attribute + "=\"", root);
    if (root == svg.npos || found >= svg.find('>', root)) return {};
    // The 3 covers the space, the equals sign and the opening quote.
    const size_t start = found + attribute.size() + 3;
    return std::istringstream{svg.substr(start, svg.find('"', start) - start)};
}

Picture FromSvg(std::string svg) {
    Picture picture{.scalable = true};
    // A missing width or height leaves the size at 0, and Shared then answers null.
    RootAttribute(svg, "width") >> picture.size.x;
    RootAttribute(svg, "height") >> picture.size.y;
    RootAttribute(svg, "data-border") >> picture.border.left >> picture.border.bottom >> picture.border.right >>
        picture.border.top;
    // The callback owns the SVG's text, so it can run again at another scale after the file's
    // bytes are gone. A width of 24 at a scale of 1.5 gives 36 pixels.
    picture.rasterise = [svg = std::move(svg), size = picture.size](float scale) {
        SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        Pixels pixels =
            Pixels::Adopt(IMG_LoadSizedSVG_RW(stream, CeilToInt(size.x * scale), CeilToInt(size.y * scale)));
        SDL_RWclose(stream);
        return pixels;
    };
    return picture;
}

Picture FromPixels(Pixels pixels) {
    // Taken before the pixels are moved away; one pixel counts as one unit.
    const Vec2 size{pixels.width, pixels.height};
    return {.size = size, .rasterise = [pixels = std::move(pixels)](float) { return pixels; }};
}

Sprite Shared(Picture picture) {
    return picture.size.x > 0 && picture.size.y > 0 ? std::make_shared<Picture>(std::move(picture)) : nullptr;
}

}  // namespace

uint32_t Picture::NextId() {
    // Atomic, so pictures made on different threads do not share an id.
    static std::atomic<uint32_t> next = 1;
    return next++;
}

Sprite SpriteFromPixels(Pixels pixels) {
    return Shared(FromPixels(std::move(pixels)));
}

Sprite LoadSprite(std::string_view name) {
    Sprite sprite = World::Get<SpriteLibrary>().Find(name);
    if (!sprite) World::Get<Resources>().ReportMissing(name);
    return sprite;
}

void LoadSpriteAsync(std::string name, Callback<Sprite> onLoaded) {
    // Only the start is put off: the file is read and decoded inside the delayed call, and not at
    // all without a callback.
    Delay(World::Get<Scenes>(), 0, [name = std::move(name), onLoaded = std::move(onLoaded)] {
        if (onLoaded) onLoaded(LoadSprite(name));
    });
}

Sprite SpriteLibrary::Find(std::string_view name) {
    if (const auto known = sprites.find(name); known != sprites.end()) return known->second;
    Sprite sprite = Load(std::string{name});
    // Failures are not cached, so a later Find tries the file and the fallbacks again.
    if (sprite) sprites.emplace(name, sprite);
    return sprite;
}

Sprite SpriteLibrary::Load(const std::string& name) const {
    if (const auto path = World::Get<Resources>().Locate(name, {".png", ".svg", ".jpg"})) {
        // A file that cannot be read becomes empty bytes, ends as a null sprite and is logged as
        // damaged below. The search then goes on to the fallbacks.
        const auto bytes = ReadFile(*path).value_or(std::vector<uint8_t>{});
        Picture picture =
            path->extension() == ".svg" ? FromSvg({bytes.begin(), bytes.end()}) : FromPixels(Pixels::Decode(bytes));
        picture.name = name;
        if (Sprite sprite = Shared(std::move(picture))) return sprite;
        Log::Error("{} is damaged", path->string());
    }
    for (const auto& [folder, make] : fallbacks) {
        // The first matching folder decides, even if its maker answers null. The map is sorted, so
        // a shorter prefix comes before a longer one that extends it. With the folder
        // "portraits/", "portraits/knight" is passed on as "knight".
        if (name.starts_with(folder)) return make(name.substr(folder.size()));
    }
    return nullptr;
}

}  // namespace Vorn
