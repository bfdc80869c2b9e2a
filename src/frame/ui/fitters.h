#pragma once

#include "engine/ui/layout_group.h"

namespace Vorn {

// Fits its rectangle to the device's safe area. Its parent covers the screen.
class SafeAreaScaler : public Component {
private:
    void OnEnabled() override { Fit(); }
    void OnFrame(float) override { Fit(); }
    void Fit();
};

// Reaches out of the safe area, or any other parent, to cover the whole screen.
class FullArea : public LayoutStep {
public:
    void Apply() override;
};

class FullRect : public Component {
private:
    void OnCreated() override { GetObject().Fill(); }
};

enum class StretchType { Top, Bottom, TopAndBottom };

// Stretches a rectangle that was laid out for the design height over a taller or shorter screen, once.
class StretchRect : public Component {
public:
    StretchRect();

    Vec2 referenceResolution;
    StretchType stretchType = StretchType::Top;

private:
    void OnFirstFrame() override;
    void Stretch();
};

// Sizes the cells of its object's grid so that the rows and columns fill the rectangle.
class GridLayoutFilter : public Component {
public:
    unsigned Row = 0;
    unsigned Column = 0;

    void Setup();
    void Adjust();

private:
    void OnFirstFrame() override { Setup(); }
    void OnFrame(float) override { Adjust(); }

    Handle<GridGroup> gridLayoutGroup;
};

}  // namespace Vorn
