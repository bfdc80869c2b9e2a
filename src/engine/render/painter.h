#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace Vorn {

class Camera;
class TextLayout;
struct Gpu;

// Draws in 2D, in window pixels from the bottom left. Later calls cover earlier ones.
class Painter {
public:
    // What applies to everything that is drawn next. Copy it to restore it.
    struct State {
        Mat4 transform{1};
        Rect clip;
        float opacity = 1;
        // The scale of the canvas. Text at exactly this scale is rasterised pixel for pixel.
        float restingScale = 1;
        bool grey = false;
        bool additive = false;
        bool masked = false;
    };

    Painter(Gpu& gpu, Vec2 targetSize);

    State state;

    void Fill(const Rect& rect, Color color) { Gradient(rect, color, color); }
    void Gradient(const Rect& rect, Color bottom, Color top);
    // `part` is the fraction of the picture that is drawn into the same fraction of the rectangle.
    void Draw(const Sprite& sprite, const Rect& rect, Color color = {}, const Rect& part = {0, 0, 1, 1});
    // The picture's border keeps its size, or shrinks where the rectangle is too small for it.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {});
    // That fraction of the picture, clockwise from the top.
    void DrawPie(const Sprite& sprite, const Rect& rect, float amount, Color color = {});
    // The picture stretched between four corners, counter-clockwise from its bottom left, with a colour for each side.
    // It is rasterised at its own size, whatever the corners are: this is for particles and ribbons.
    void DrawQuad(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color left, Color right);
    void DrawText(const TextLayout& text, Vec2 corner);

    // Sets the shape that drawing keeps within while `state.masked` is on.
    void SetMask(const Sprite& sprite, const Rect& rect);
    // What the camera sees, in a rectangle of the window.
    void DrawView(Camera& camera, const Rect& area);

private:
    struct Source;
    struct GlyphPass;

    float Scale() const;
    Source SourceOf(const Picture& picture, float pixelsPerUnit);
    Source SourceFor(const Picture& picture, const Rect& rect);
    void AddQuad(const Source& source, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& fractions,
                 const std::array<Color, 4>& colors);
    void AddRect(const Source& source, const Rect& rect, const Rect& part, Color color);
    void AddSliced(Source source, const Picture& picture, const Rect& rect, Color color);
    void DrawGlyphs(const TextLayout& text, Vec2 corner, const GlyphPass& pass);

    Gpu& gpu;
};

// A component that draws in its object's local space when a canvas paints it.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter) = 0;
    // Whether it hides everything behind its rectangle, which then need not be drawn.
    virtual bool IsOpaque() const { return false; }
};

}  // namespace Vorn
