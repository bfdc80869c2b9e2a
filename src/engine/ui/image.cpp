/*
 * Draws a sprite into its object's rectangle. Paint settles the picture's rectangle, then the
 * painter's state, and ends in one drawing call chosen by the fill method. A sprite with neither
 * fill nor border goes through PaintWrapped, where the texture offset takes effect.
 */
#include "engine/ui/image.h"

namespace Vorn {

Rect Image::PictureRect() const {
    const Rect rect = GetObject().LocalRect();
    if (!preserveAspect || sprite->border != Edges{}) return rect;
    const Vec2 ratio = rect.Size() / sprite->size;
    // A 200x100 sprite in a 100x100 rectangle has the ratios 0.5 and 1. Fitted it becomes 100x50;
    // covering it stays 200x100, and Paint clips what sticks out.
    return Rect::Around(rect.Center(),
                        sprite->size * (covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
}

void Image::Paint(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    const Rect rect = PictureRect();
    const float amount = Clamp01(fillAmount);
    painter.state.grey |= grey;
    painter.state.additive = additive;
    if (covers) painter.state.clip = painter.state.clip.Intersection(GetObject().WorldRect());

    switch (fillMethod) {
        case FillMethod::Horizontal: return painter.Draw(sprite, rect, color, {0, 0, amount, 1});
        case FillMethod::Vertical: return painter.Draw(sprite, rect, color, {0, 0, 1, amount});
        case FillMethod::Radial: return painter.DrawPie(sprite, rect, amount, color);
        case FillMethod::None:
            return sprite->border == Edges{} ? PaintWrapped(painter, rect) : painter.DrawSliced(sprite, rect, color);
    }
}

void Image::PaintWrapped(Painter& painter, const Rect& rect) const {
    // The picture is cut at the offset, and its four pieces change places. Without an offset three of them are empty.
    const Vec2 cut = glm::fract(textureOffset);
    for (const Vec2 wrapped : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // With a cut of (0.25, 0), the part from 0.25 to 1 moves left by a quarter of the width,
        // and the part from 0 to 0.25 moves right by three quarters to fill the gap.
        const Rect part = Rect::FromCorners(glm::mix(cut, Vec2{0}, wrapped), glm::mix(Vec2{1}, cut, wrapped));
        if (!part.IsEmpty())
            painter.Draw(sprite, Rect::Around(rect.Center() + (wrapped - cut) * rect.Size(), rect.Size()), color, part);
    }
}

}  // namespace Vorn
