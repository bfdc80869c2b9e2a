/*
 * Draws flat bands that face the viewer. PaintThrough sets the painter up for window space and
 * lets PaintProjected draw there; a line becomes a strip of quads between its projected points. A
 * trail is a line whose points are updated each frame from its object's path, newest first.
 */
#include "engine/render/effect.h"

#include "engine/render/renderer.h"

namespace Vorn {

bool Effect::IsOnCanvas() const {
    return GetObject().GetInParents<PaintedTree>() != nullptr;
}

void Effect::PaintThrough(Painter& painter, const Projection& projection) {
    const Painter::State outer = painter.state;
    painter.state.transform = Mat4{1};
    painter.state.additive = additive;
    PaintProjected(painter, projection);
    painter.state = outer;
}

void LineRenderer::PaintProjected(Painter& painter, const Projection& projection) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    const float scale = WorldScale();
    Vec2 previousLeft{0}, previousRight{0};
    Color previousColor;
    for (size_t i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const auto [center, pixelsPerUnit] = projection(points[i]);
        // The direction runs from the previous point to the next, with the point itself standing
        // in at either end. The two quads that meet here share one edge, so a bend leaves no gap.
        const Vec2 along =
            projection(points[std::min(i + 1, last)]).position - projection(points[i > 0 ? i - 1 : 0]).position;
        const Vec2 across =
            Vec2{Normalized({-along.y, along.x, 0})} * (Lerp(startWidth, endWidth, t) * scale * pixelsPerUnit / 2);
        const Color color = Lerp(startColor, endColor, t);
        if (i > 0)
            painter.DrawQuad(sprite, {previousRight, center - across, center + across, previousLeft}, previousColor,
                             color);
        previousLeft = center + across;
        previousRight = center - across;
        previousColor = color;
    }
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

void TrailRenderer::OnDisabled() {
    LineRenderer::OnDisabled();
    Clear();
}

void TrailRenderer::OnLateFrame(float) {
    constexpr size_t USUAL_POINTS = 32;
    points.reserve(USUAL_POINTS);
    times.reserve(USUAL_POINTS);
    const double now = World::Current().Time();
    // An object at rest adds nothing, so its trail runs out from the back.
    if (emitting && (points.empty() || points.front() != GetObject().Position())) {
        points.insert(points.begin(), GetObject().Position());
        times.insert(times.begin(), now);
    }
    // The oldest are last. With a lifetime of 0.25, at time 1 a point from 0.7 goes and one from
    // 0.8 stays.
    while (!times.empty() && now - times.back() > lifetime) {
        points.pop_back();
        times.pop_back();
    }
}

}  // namespace Vorn
