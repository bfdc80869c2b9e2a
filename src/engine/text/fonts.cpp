#include "engine/text/fonts.h"

#include <SDL2/SDL_ttf.h>

#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace Vorn {
namespace {

constexpr int MEASURING_SIZE = 256;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Font Open(const char* name) {
    auto& resources = World::Get<Resources>();
    const auto path = resources.Locate(name, {".ttf"});
    Font font{path ? TTF_OpenFont(path->c_str(), MEASURING_SIZE) : nullptr, TTF_CloseFont};
    if (!font) resources.ReportMissing(name);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

}  // namespace

// Changing a font's size empties its caches, so measuring has an instance of its own.
struct Fonts::Face {
    Font measuring;
    Font drawing;
};

Fonts::Fonts() {
    TTF_Init();
    faces[0] = std::make_unique<Face>(Face{Open("Font/Display"), Open("Font/Display")});
    faces[1] = std::make_unique<Face>(Face{Open("Font/Fallback"), Open("Font/Fallback")});
}

Fonts::~Fonts() {
    faces = {};
    TTF_Quit();
}

const Fonts::Metrics& Fonts::MetricsOf(char32_t character) {
    if (const auto known = metrics.find(character); known != metrics.end()) return known->second;

    Metrics found{0, nullptr};
    for (const auto& face : faces) {
        TTF_Font* font = face->measuring.get();
        int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
        if (!font || TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance) != 0) continue;
        found = {static_cast<float>(advance) / MEASURING_SIZE, face.get()};
        // The display face claims every Hangul syllable but draws only some, so its character map is not to be
        // believed.
        if (TTF_GlyphIsProvided32(font, character) && (right > left || character == U' ')) break;
    }
    return metrics[character] = found;
}

Fonts::GlyphPicture Fonts::Rasterise(char32_t character, int pixelSize, int outline) {
    const Face* face = MetricsOf(character).face;
    if (!face || !face->drawing) return {};
    TTF_Font* font = face->drawing.get();
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);

    // The surface is a line high, and grows where the glyph reaches out of that.
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, &advance);
    const Vec2 topLeft{std::min(left, 0) - outline, std::max(TTF_FontAscent(font), top) + outline};
    TTF_SetFontOutline(font, outline);
    return {Pixels::Adopt(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})), topLeft};
}

}  // namespace Vorn
