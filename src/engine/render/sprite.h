#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/event.h"

namespace Vorn {

struct Pixels;

// Something to draw in 2D. Its pixels are made only when it is first drawn, at the size it then has on screen.
struct Picture {
    std::string name;
    Vec2 size{0};  // In canvas units.
    Edges border;  // What does not stretch when it is drawn sliced.
    // Makes the pixels, at that many a unit where the picture is scalable.
    std::function<Pixels(float scale)> rasterise;
    bool scalable = false;
    uint32_t id = NextId();

    static uint32_t NextId();
};

using Sprite = std::shared_ptr<const Picture>;

// An SVG, PNG or JPEG resource. One that is missing or damaged is reported, and gives null.
Sprite LoadSprite(std::string_view name);
// The same, handed over in the next frame.
void LoadSpriteAsync(std::string name, Callback<Sprite> onLoaded);
// Null for an empty picture.
Sprite SpriteFromPixels(Pixels pixels);

// The pictures that have been loaded: World::Get<SpriteLibrary>().
class SpriteLibrary {
public:
    // Null, without a report, for a name that has no picture.
    Sprite Find(std::string_view name);
    // Makes the next load read the file again.
    void Forget(const std::string& name) { sprites.erase(name); }

    // Makes the pictures of a folder that have no file, such as portraits rendered from models. It gets the name within
    // the folder, and may answer null.
    void SetFallback(std::string folder, std::function<Sprite(const std::string&)> make) {
        fallbacks[std::move(folder)] = std::move(make);
    }

    // The pictures of the text tag <sprite index=N>.
    std::map<int, std::string> inlineSprites;

private:
    Sprite Load(const std::string& name) const;

    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::function<Sprite(const std::string&)>> fallbacks;
};

}  // namespace Vorn
