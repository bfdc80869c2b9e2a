#pragma once

#include <array>
#include <memory>
#include <unordered_map>

#include "engine/render/pixels.h"

namespace Vorn {

// The game's lettering, and a plainer face for the characters that it lacks. Internal to the engine.
class Fonts {
public:
    // In ems: the height of a line, and where its baseline lies below its top.
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float BASELINE = 0.92f;

    struct GlyphPicture {
        Pixels pixels;
        Vec2 topLeft{0};  // From the pen on the baseline, in pixels.
    };

    Fonts();
    ~Fonts();

    float Advance(char32_t character) { return MetricsOf(character).advance; }  // In ems.
    // White. With an outline, only the band of that width around the glyph's edge.
    GlyphPicture Rasterise(char32_t character, int pixelSize, int outline);

private:
    struct Face;
    struct Metrics {
        float advance;
        Face* face;
    };

    const Metrics& MetricsOf(char32_t character);

    std::array<std::unique_ptr<Face>, 2> faces;
    std::unordered_map<char32_t, Metrics> metrics;
};

}  // namespace Vorn
