#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace Vorn {

// Something flat that faces the viewer. It works alike in the world, where it is drawn over the models, and under a
// canvas. Its lengths are in its object's units.
class Effect : public Listed<Effect, Graphic> {
public:
    bool IsOnCanvas() const;
    // Most effects of a busy field have nothing to show at a time, and are passed over before anything is asked of
    // them.
    virtual bool IsBlank() const = 0;
    void Paint(Painter& painter) final { PaintThrough(painter, {}); }
    void PaintThrough(Painter& painter, const Projection& projection);

    bool additive = false;

protected:
    // The painter's space is the window's.
    virtual void PaintProjected(Painter& painter, const Projection& projection) = 0;
    float WorldScale() const { return std::abs(GetObject().Scale().x); }
};

// A band through points of the world.
class LineRenderer : public Effect {
public:
    std::vector<Vec3> points;
    Sprite sprite;  // Stretched over each segment; null for a plain band.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    bool IsBlank() const override { return points.size() < 2; }

private:
    void PaintProjected(Painter& painter, const Projection& projection) override;
};

// A band that follows its object. The start is at the object, the end where it was `lifetime` ago.
class TrailRenderer : public LineRenderer {
public:
    float lifetime = 0.25f;
    bool emitting = true;

    void Clear();

private:
    void OnDisabled() override;
    void OnLateFrame(float) override;

    std::vector<double> times;
};

}  // namespace Vorn
