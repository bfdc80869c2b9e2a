/*
 * Turns pictures, text and views into textured quads for the shared batch. Each public call picks
 * a Source, which is a region of the atlas that is rasterised on first use, and sends it through
 * AddQuad, where transform, opacity, clip and the other state are applied. How sharp a picture is
 * rasterised depends on the current scale, in steps, so that regions are reused. Quads wait in the
 * batch, so it is flushed before anything else draws to the target. The state is public and stays
 * as the caller leaves it, except that DrawView replaces it for a while and then restores it.
 */
#include "engine/render/painter.h"

#include <cmath>
#include <optional>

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
// The two top bits keep glyphs, fitted pictures and ordinary pictures apart in the one atlas.
constexpr uint64_t GLYPH_KEY = uint64_t{1} << 63;
constexpr uint64_t FITTED_KEY = uint64_t{1} << 62;
// In pixels. Below this, a change of state costs more than leaving out the filter saves.
constexpr float SMALLEST_FITTED_AREA = 6000;

// Counter-clockwise from the bottom left, the order that all four-element arrays passed to AddQuad
// follow.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}};
}

// A rectangle from x = 100 to 300 with a part from 0.5 to 1 gives 200 to 300.
Rect PartOf(const Rect& rect, const Rect& part) {
    return Rect::FromCorners(rect.Min() + part.Min() * rect.Size(), rect.Min() + part.Max() * rect.Size());
}

// Where a ray from the middle of the unit square, that many turns clockwise from straight up, leaves it.
Vec2 OnSquare(float turns) {
    const Vec2 direction{std::sin(turns * 2 * PI), std::cos(turns * 2 * PI)};
    // Dividing by the longer component pushes the point out to the edge: 0 turns give (0.5, 1),
    // and an eighth gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The key holds the character from bit 32 up, the pixel size from bit 16 and the outline below
// that. Sizes are limited to LARGEST_GLYPH, so they stay within their bits.
const Atlas::Region& GlyphRegion(Atlas& atlas, char32_t character, int pixelSize, int outline) {
    const uint64_t key = GLYPH_KEY | uint64_t{character} << 32 | static_cast<uint64_t>(pixelSize << 16 | outline);
    if (const auto* region = atlas.Find(key)) return *region;
    const auto glyph = World::Get<Fonts>().Rasterise(character, pixelSize, outline);
    return atlas.Add(key, glyph.pixels, glyph.topLeft);
}

// A hit ignores `scale`, so whatever should lead to a separate raster has to be part of the key.
const Atlas::Region& PictureRegion(Gpu& gpu, uint64_t key, const Picture& picture, float scale) {
    if (const auto* region = gpu.atlas.Find(key)) return *region;
    // A portrait is rendered on the spot, with the same batch.
    gpu.quads.Flush();
    return gpu.atlas.Add(key, picture.rasterise(scale));
}

bool WithinRounding(Vec2 a, Vec2 b) {
    constexpr float PIXELS = 1.5f;
    return std::abs(a.x - b.x) < PIXELS && std::abs(a.y - b.y) < PIXELS;
}

struct Fitted {
    Atlas::Region region;
    Rect rect;  // Moved onto whole pixels.
};

// A picture with a texel for each pixel needs no filter, which is sharper and much quicker in software. A picture is
// fitted to one size only, the first that it is drawn upright at.
std::optional<Fitted> Fit(Gpu& gpu, const Painter::State& state, const Picture& picture, const Rect& rect) {
    const Mat4& transform = state.transform;
    const Vec2 zoom{transform[0].x, transform[1].y};
    const Vec2 pixels = rect.Size() * zoom;
    const float scale = pixels.x / picture.size.x;
    const bool upright = transform[0].y == 0 && transform[1].x == 0 && scale > 0;
    const bool worthIt = pixels.x * pixels.y >= SMALLEST_FITTED_AREA && std::max(pixels.x, pixels.y) <= LARGEST_PICTURE;
    // The scale comes from the width alone, so the last test makes sure that the height agrees. A
    // 100 by 50 picture drawn at 300 by 150 pixels has scale 3 and passes; at 300 by 200 it is
    // stretched and goes through the filter.
    if (!picture.scalable || !upright || !worthIt || !WithinRounding(picture.size * scale, pixels)) return {};

    // The key names the picture and the canvas scale, not the size drawn. A later call at another
    // size finds the first raster, fails the size check below and returns nothing, so the caller
    // falls back to a filtered source.
    const auto canvasScale = static_cast<uint64_t>(RoundToInt(state.restingScale * 1024) & 0xFFFF);
    const Atlas::Region& region =
        PictureRegion(gpu, FITTED_KEY | uint64_t{picture.id} << 16 | canvasScale, picture, scale);
    if (!WithinRounding(region.size, pixels)) return {};
    const Vec2 origin{transform[3]};
    // Rounds in window pixels, then goes back to local ones. With an origin of 10.3, a centre of
    // 50, zoom 1 and a region 20 wide, the corner at 50.3 rounds to 50 and is stored as 39.7.
    const Vec2 corner = glm::round(origin + rect.Center() * zoom - region.size / 2.0f) - origin;
    return Fitted{region, Rect::FromCorners(corner / zoom, (corner + region.size) / zoom)};
}

}  // namespace

struct Painter::Source {
    Atlas::Region region;
    Shader shader = Shader::Textured;
    bool filtered = true;
};

struct Painter::GlyphPass {
    int pixelSize;
    int outline;
    float drop;  // In pixels.
    bool snap;
};

Painter::Painter(Gpu& gpu, Vec2 targetSize) : state{.clip = {0, 0, targetSize.x, targetSize.y}}, gpu(gpu) {}

// The longer of the two axes, so that a squashed transform still gets enough detail along the
// other one.
float Painter::Scale() const {
    return std::max(glm::length(Vec2{state.transform[0]}), glm::length(Vec2{state.transform[1]}));
}

// Rounds the wanted scale up to the next third of an octave above the canvas scale: at a resting
// scale of 1, a wish for 1.5 gives step 2 and a scale of about 1.59. The 0.05 lets a wish a hair
// above a step stay on it. Pictures that cannot be scaled are taken at scale 1.
Painter::Source Painter::SourceOf(const Picture& picture, float pixelsPerUnit) {
    const float longest = std::max(picture.size.x, picture.size.y);
    const float wanted = std::clamp(pixelsPerUnit, 16 / longest, LARGEST_PICTURE / longest);
    const int step = picture.scalable ? CeilToInt(std::log2(wanted / state.restingScale) * SCALE_STEPS - 0.05f) : 0;
    const float scale = picture.scalable ? state.restingScale * std::exp2(static_cast<float>(step) / SCALE_STEPS) : 1;

    // Keyed by the longest side in pixels, so different canvas scales that lead to the same size
    // share a region.
    const uint64_t key = uint64_t{picture.id} << 16 | static_cast<uint64_t>(CeilToInt(scale * longest) & 0xFFFF);
    return {PictureRegion(gpu, key, picture, scale)};
}

Painter::Source Painter::SourceFor(const Picture& picture, const Rect& rect) {
    // The sizes are made positive because a mirrored rectangle has negative ones. The axis that is
    // stretched more decides the detail.
    const Vec2 stretch = glm::abs(rect.Size()) / picture.size;
    return SourceOf(picture, Scale() * std::max(stretch.x, stretch.y));
}

void Painter::AddQuad(const Source& source, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& fractions,
                      const std::array<Color, 4>& colors) {
    if (source.shader != Shader::Flat && !source.region.texture) return;

    std::array<QuadBatch::Vertex, 4> vertices;
    // Blending stays off just when the region is opaque, the mode is not additive, all four
    // corners have full alpha and the shader is not the mask's.
    bool blend = !source.region.opaque || state.additive;
    for (size_t i = 0; i < 4; ++i) {
        const float alpha = colors[i].a * state.opacity;
        blend |= alpha < 1;
        // Colours are multiplied by their alpha here. An additive quad keeps that colour but
        // passes alpha 0, which in premultiplied blending adds light without covering what is
        // behind.
        vertices[i] = {
            Vec2{state.transform * Vec4{corners[i], 0, 1}},
            source.region.uv.Min() + source.region.uv.Size() * fractions[i],
            ToRgba({colors[i].r * alpha, colors[i].g * alpha, colors[i].b * alpha, state.additive ? 0 : alpha})};
    }
    const Shader shader = state.grey && source.shader == Shader::Textured ? Shader::Grey : source.shader;
    blend |= shader == Shader::Mask;
    gpu.quads.Add({shader, source.region.texture, state.clip, blend, state.masked, source.filtered}, vertices);
}

void Painter::AddRect(const Source& source, const Rect& rect, const Rect& part, Color color) {
    // Tests for zero, not for a positive size, so mirrored rectangles are still drawn.
    if (rect.width != 0 && rect.height != 0)
        AddQuad(source, CornersOf(rect), CornersOf(part), {color, color, color, color});
}

void Painter::Gradient(const Rect& rect, Color bottom, Color top) {
    // There is no texture, so the region is declared opaque and the colours alone decide about
    // blending.
    AddQuad({{.opaque = true}, Shader::Flat}, CornersOf(rect), {}, {bottom, bottom, top, top});
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    if (!sprite) return;
    if (const auto fitted = Fit(gpu, state, *sprite, rect))
        return AddRect({.region = fitted->region, .filtered = false}, PartOf(fitted->rect, part), part, color);
    AddRect(SourceFor(*sprite, rect), PartOf(rect, part), part, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color) {
    // Uses the plain scale, not the rectangle's stretch, because the border is drawn at its own
    // size.
    if (sprite) AddSliced(SourceOf(*sprite, Scale()), *sprite, rect, color);
}

void Painter::AddSliced(Source source, const Picture& picture, const Rect& rect, Color color) {
    if (rect.IsEmpty()) return;
    const Vec2 room = rect.Size() / glm::max(picture.border.Total(), Vec2{1});
    // With borders of 20 on each side, a rectangle 30 wide and 100 high has room 0.75 and 2.5, so
    // the corners become 15 wide and stay 20 high. A lack of height narrows the side borders too.
    // The lower limit of 1 on the totals above avoids dividing by zero without a border.
    const Vec2 shrink{std::min({1.0f, room.x, room.y}), std::min(1.0f, room.y)};
    const Vec2 low{picture.border.left, picture.border.bottom};
    const Vec2 high{picture.border.right, picture.border.top};
    const Vec2 edges[]{rect.Min(), rect.Min() + low * shrink, rect.Max() - high * shrink, rect.Max()};
    // The cuts in the picture are not shrunk, so a small rectangle shows the whole border
    // squeezed, not cropped.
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
    // Goes in eighths because the square's corners lie on multiples of an eighth, which leaves
    // each wedge with a straight outer edge. An amount of 0.3 gives wedges ending at 0.125, 0.25
    // and 0.3.
    for (float from = 0; from < Clamp01(amount); from += EIGHTH) {
        // The first and last points coincide in the middle, which makes the quad a triangle.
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
    // Clears the old shape first, so a null sprite leaves no mask and a new one is not added to
    // the last.
    gpu.quads.ClearMask();
    if (!sprite) return;
    if (sprite->border == Edges{})
        return AddRect({SourceFor(*sprite, rect).region, Shader::Mask}, rect, {0, 0, 1, 1}, {});
    AddSliced({SourceOf(*sprite, Scale()).region, Shader::Mask}, *sprite, rect, {});
}

void Painter::DrawText(const TextLayout& text, Vec2 corner) {
    const float zoom = Scale() / state.restingScale;
    // Written so that a NaN is turned away too.
    if (!(zoom > 0.01f)) return;
    const TextStyle& style = text.Style();
    // Rounds the zoom to half octaves, so text that grows smoothly reuses its glyphs. A zoom of
    // 1.3 becomes about 1.41, and a font size of 20 at a resting scale of 1 is rasterised at 28
    // pixels.
    const float rasterZoom = std::exp2(std::round(std::log2(zoom) * 2) / 2);
    const int pixelSize = std::clamp(RoundToInt(text.FontSize() * state.restingScale * rasterZoom), 4, LARGEST_GLYPH);
    const auto inPixels = [&](float ems) {
        // A width above zero gets at least one pixel, so a thin outline does not vanish from small
        // text.
        return ems > 0 ? std::max(1, RoundToInt(ems * static_cast<float>(pixelSize))) : 0;
    };
    const bool snap = std::abs(zoom - 1) < 1e-3f && state.transform[0].y == 0 && state.transform[0].x > 0;

    const int outline = inPixels(style.outline);
    // Shadow, outline and letters are drawn in that order, since later quads cover earlier ones.
    // The shadow is the outlined glyph moved down, so text without an outline has none.
    if (outline > 0 && style.shadow > 0)
        DrawGlyphs(text, corner, {pixelSize, outline, static_cast<float>(inPixels(style.shadow)), snap});
    if (outline > 0) DrawGlyphs(text, corner, {pixelSize, outline, 0, snap});
    DrawGlyphs(text, corner, {pixelSize, 0, 0, snap});
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 corner, const GlyphPass& pass) {
    constexpr float SPRITE_BELOW_BASELINE = 0.24f;
    const TextStyle& style = text.Style();
    const float size = text.FontSize();
    // When snapping, one texel covers exactly one pixel; otherwise the glyph is scaled from its
    // raster size to the font size.
    const float unitsPerPixel = pass.snap ? 1 / state.restingScale : size / static_cast<float>(pass.pixelSize);
    const Vec2 origin{state.transform[3]};
    // The outline lies under the letters too, so it fades faster than they do: it would turn them grey.
    const float alpha = style.color.a * (pass.outline > 0 ? style.color.a * state.opacity : 1);

    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        Vec2 pen = corner + glyph.pen;
        if (glyph.character == TextLayout::PICTURE) {
            const float side = glyph.advance * size;
            // A picture in the text is left to the last pass, or it would be drawn again for the
            // outline and the shadow.
            if (pass.outline == 0)
                Draw(glyph.sprite, {pen.x, pen.y - SPRITE_BELOW_BASELINE * size, side, side},
                     Color{}.WithAlpha(style.color.a));
        } else if (glyph.character > U' ') {
            // Rounds the pen in window pixels, with the origin added for the rounding and taken
            // off again afterwards.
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
    // The view starts from a fresh state and inherits just the clip and the opacity; transform,
    // grey, additive and mask go back to their defaults.
    state = {.clip = outer.clip.Intersection(area), .opacity = outer.opacity};
    if (!state.clip.IsEmpty()) {
        if (camera.sky) Gradient(area, camera.sky->bottom, camera.sky->top);
        // The models are drawn directly, so the waiting quads, the sky among them, have to reach
        // the target first to lie behind them.
        gpu.quads.Flush();
        gpu.meshes.Draw(camera, gpu.quads.target, area, state.clip, state.opacity);
        const Projection projection = camera.ProjectionInto(area);
        // Effects come after the models and so are painted over them. Those on a canvas are
        // skipped here.
        for (Effect* effect : Effect::Running()) {
            if (!effect->IsBlank() && camera.Sees(effect->GetObject()) && !effect->IsOnCanvas())
                effect->PaintThrough(*this, projection);
        }
    }
    state = outer;
}

}  // namespace Vorn
