#pragma once

#include <optional>

#include "engine/render/painter.h"

namespace Vorn {

// A picture in its object's rectangle. One with a border is drawn sliced.
class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(std::string_view spriteName) { SetSprite(spriteName); }

    void SetSprite(std::string_view name) { sprite = LoadSprite(name); }

    Sprite sprite;  // Nothing is drawn without one.
    Color color;
    bool preserveAspect = true;
    bool covers = false;  // With the aspect preserved: crops the picture to the rectangle instead of fitting it inside.
    bool grey = false;
    bool additive = false;
    bool opaque = false;  // A promise that the picture has no transparency.
    // Draws only that share: from the left, from the bottom, or clockwise from the top.
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    Vec2 textureOffset{0};  // Slides the picture round within the rectangle, in fractions of it.

    void Paint(Painter& painter) override;
    bool IsOpaque() const override { return opaque && sprite && color.a >= 1; }

private:
    Rect PictureRect() const;
    void PaintWrapped(Painter& painter, const Rect& rect) const;
};

// A plain colour, or a gradient when the bottom has its own.
class ColorFill : public Graphic {
public:
    explicit ColorFill(Color color, std::optional<Color> bottom = std::nullopt) : color(color), bottom(bottom) {}

    Color color;
    std::optional<Color> bottom;

    void Paint(Painter& painter) override { painter.Gradient(GetObject().LocalRect(), bottom.value_or(color), color); }
    bool IsOpaque() const override { return color.a >= 1 && bottom.value_or(color).a >= 1; }
};

}  // namespace Vorn
