#include "engine/render/painter.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/effect.h"
#include "engine/render/gpu.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace Vorn {
namespace {

using Shader = QuadBatch::Shader;

// Pictures are rasterised at scales this many to an octave, so that a growing one is not rasterised in every frame.
constexpr float SCALE_STEPS = 3;
constexpr float LARGEST_PICTURE = 2600;
constexpr int LARGEST_GLYPH = 400;
constexpr uint64_t GLYPH_KEY = uint64_t{1} << 63;

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

Rect PartOf(const Rect& rect, const Rect& part) {
    return Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
}

// Where a ray from the middle of the unit square, that many turns clockwise from straight up, leaves it.
Vec2 OnSquare(float turns) {
    const Vec2 direction{std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

const Atlas::Region& GlyphRegion(Atlas& atlas, char32_t character, int pixelSize, int outline) {
    const uint64_t key = GLYPH_KEY | uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize << 16 | outline);
    if (const auto* region = atlas.Find(key)) return *region;
    const auto glyph = World::Get<Fonts>().Rasterise(character, pixelSize, outline);
    return atlas.Add(key, glyph.pixels, glyph.topLeft);
}

}  // namespace

struct Painter::Source {
    Atlas::Region region;
    Shader shader = Shader::Textured;
};

struct Painter::GlyphPass {
    int pixelSize;
    int outline;
    float drop;  // In pixels.
    bool snap;
};

Painter::Painter(Gpu& gpu, Vec2 targetSize) : state{.clip = {0, 0, targetSize.x, targetSize.y}}, gpu(gpu) {}

float Painter::Scale() const {
    return std::max(glm::length(Vec2{state.transform[0]}), glm::length(Vec2{state.transform[1]}));
}

Painter::Source Painter::SourceOf(const Picture& picture, float pixelsPerUnit) {
    const float longest = std::max(picture.size.x, picture.size.y);
    const float wanted = std::clamp(pixelsPerUnit, 16 / longest, LARGEST_PICTURE / longest);
    const int step = picture.scalable ? CeilToInt(std::log2(wanted / state.restingScale) * SCALE_STEPS - 0.05f) : 0;
    const float scale = picture.scalable ? state.restingScale * std::exp2(static_cast<float>(step) / SCALE_STEPS) : 1;

    const uint64_t key = uint64_t{picture.id} << 16 | static_cast<uint64_t>(CeilToInt(scale * longest) & 0xFFFF);
    if (const auto* region = gpu.atlas.Find(key)) return {*region};
    // A portrait is rendered on the spot, with the same batch.
    gpu.quads.Flush();
    return {gpu.atlas.Add(key, picture.rasterise(scale))};
}

Painter::Source Painter::SourceFor(const Picture& picture, const Rect& rect) {
    const Vec2 stretch = glm::abs(rect.Size()) / picture.size;
    return SourceOf(picture, Scale() * std::max(stretch.x, stretch.y));
}

void Painter::AddQuad(const Source& source, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& fractions,
                      const std::array<Color, 4>& colors) {
    if (source.shader != Shader::Flat && !source.region.texture) return;

    std::array<QuadBatch::Vertex, 4> vertices;
    bool blend = !source.region.opaque || state.additive;
    for (size_t i = 0; i < 4; ++i) {
        const float alpha = colors[i].a * state.opacity;
        blend |= alpha < 1;
        vertices[i] = {
            Vec2{state.transform * Vec4{corners[i], 0, 1}},
            source.region.uv.Min() + source.region.uv.Size() * fractions[i],
            ToRgba({colors[i].r * alpha, colors[i].g * alpha, colors[i].b * alpha, state.additive ? 0 : alpha})};
    }
    const Shader shader = state.grey && source.shader == Shader::Textured ? Shader::Grey : source.shader;
    gpu.quads.Add({shader, source.region.texture, state.clip, blend || shader == Shader::Mask, state.masked}, vertices);
}

void Painter::AddRect(const Source& source, const Rect& rect, const Rect& part, Color color) {
    if (rect.width != 0 && rect.height != 0)
        AddQuad(source, CornersOf(rect), CornersOf(part), {color, color, color, color});
}

void Painter::Gradient(const Rect& rect, Color bottom, Color top) {
    AddQuad({{.opaque = true}, Shader::Flat}, CornersOf(rect), {}, {bottom, bottom, top, top});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    if (sprite) AddRect(SourceFor(*sprite, rect), PartOf(rect, part), part, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color) {
    if (sprite) AddSliced(SourceOf(*sprite, Scale()), *sprite, rect, color);
}

void Painter::AddSliced(Source source, const Picture& picture, const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    const Vec2 room = rect.Size() / glm::max(picture.border.Total(), Vec2{1});
    const Vec2 shrink{std::min({1.0f, room.x, room.y}), std::min(1.0f, room.y)};
    const Vec2 low{picture.border.left, picture.border.bottom};
    const Vec2 high{picture.border.right, picture.border.top};
    const Vec2 edges[]{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
    const Vec2 cuts[]{Vec2{0}, low / picture.size, 1.0f - high / picture.size, Vec2{1}};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* lines) {
                return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            AddRect(source, cell(edges), cell(cuts), color);
        }
    }
}

void Painter::DrawPie(const Sprite& sprite, const Rect& rect, float amount, Color color) {
    if (!sprite) return;
    constexpr float EIGHTH = 0.125f;
    const Source source = SourceFor(*sprite, rect);
    for (float from = 0; from < Clamp01(amount); from += EIGHTH) {
        const std::array fractions{Vec2{0.5f}, OnSquare(from), OnSquare(std::min(from + EIGHTH, amount)), Vec2{0.5f}};
        std::array<Vec2, 4> corners;
        for (size_t i = 0; i < 4; ++i) corners[i] = rect.Min() + rect.Size() * fractions[i];
        AddQuad(source, corners, fractions, {color, color, color, color});
    }
}

void Painter::DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color left, Color right) {
    const Source source = sprite ? SourceOf(*sprite, state.restingScale) : Source{.shader = Shader::Flat};
    AddQuad(source, corners, CornersOf({0, 0, 1, 1}), {left, right, right, left});
}

void Painter::SetMask(const Sprite& sprite, const Rect& rect) {
    gpu.quads.ClearMask();
    if (!sprite) return;
    if (sprite->border == Edges{})
        return AddRect({SourceFor(*sprite, rect).region, Shader::Mask}, rect, {0, 0, 1, 1}, {});
    AddSliced({SourceOf(*sprite, Scale()).region, Shader::Mask}, *sprite, rect, {});
}

void Painter::DrawText(const TextLayout& text, Vec2 corner) {
    const float zoom = Scale() / state.restingScale;
    if (!(zoom > 0.01f)) return;
    const TextStyle& style = text.Style();
    const float rasterZoom = std::exp2(std::round(std::log2(zoom) * 2) / 2);
    const int pixelSize = std::clamp(RoundToInt(text.FontSize() * state.restingScale * rasterZoom), 4, LARGEST_GLYPH);
    const auto inPixels = [&](float ems) {
        return ems > 0 ? std::max(1, RoundToInt(ems * static_cast<float>(pixelSize))) : 0;
    };
    const bool snap = std::abs(zoom - 1) < 1e-3f && state.transform[0].y == 0 && state.transform[0].x > 0;

    const int outline = inPixels(style.outline);
    if (outline > 0 && style.shadow > 0)
        DrawGlyphs(text, corner, {pixelSize, outline, static_cast<float>(inPixels(style.shadow)), snap});
    if (outline > 0) DrawGlyphs(text, corner, {pixelSize, outline, 0, snap});
    DrawGlyphs(text, corner, {pixelSize, 0, 0, snap});
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 corner, const GlyphPass& pass) {
    constexpr float SPRITE_BELOW_BASELINE = 0.24f;
    const TextStyle& style = text.Style();
    const float size = text.FontSize();
    const float unitsPerPixel = pass.snap ? 1 / state.restingScale : size / static_cast<float>(pass.pixelSize);
    const Vec2 origin{state.transform[3]};
    // The outline lies under the letters too, so it fades faster than they do: it would turn them grey.
    const float alpha = style.color.a * (pass.outline > 0 ? style.color.a * state.opacity : 1);

    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        Vec2 pen = corner + glyph.pen;
        if (glyph.character == TextLayout::PICTURE) {
            const float side = glyph.advance * size;
            if (pass.outline == 0)
                Draw(glyph.sprite, {pen.x, pen.y - SPRITE_BELOW_BASELINE * size, side, side},
                     Color{}.WithAlpha(style.color.a));
        } else if (glyph.character > U' ') {
            if (pass.snap) pen = (glm::round(origin + pen / unitsPerPixel) - origin) * unitsPerPixel;
            const Atlas::Region& region = GlyphRegion(gpu.atlas, glyph.character, pass.pixelSize, pass.outline);
            const Vec2 bottomLeft = pen + (region.topLeft - Vec2{0, region.size.y + pass.drop}) * unitsPerPixel;
            const Color color = pass.outline > 0 ? style.outlineColor : glyph.color.value_or(style.color);
            AddRect({region}, Rect::FromCorners(bottomLeft, bottomLeft + region.size * unitsPerPixel), {0, 0, 1, 1},
                    color.WithAlpha(alpha));
        }
    }
}

void Painter::DrawView(Camera& camera, const Rect& area) {
    const State outer = state;
    state = {.clip = outer.clip.Intersection(area), .opacity = outer.opacity};
    if (!state.clip.IsEmpty()) {
        if (camera.sky) Gradient(area, camera.sky->bottom, camera.sky->top);
        gpu.quads.Flush();
        gpu.meshes.Draw(camera, gpu.quads.target, area, state.clip, state.opacity);
        const Projection projection = camera.ProjectionInto(area);
        for (Effect* effect : Effect::Running()) {
            if (camera.Sees(effect->GetObject()) && !effect->IsOnCanvas()) effect->PaintThrough(*this, projection);
        }
    }
    state = outer;
}

}  // namespace Vorn
