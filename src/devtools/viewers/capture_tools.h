#pragma once

#include "frame/kit/layout.h"

namespace Vorn {

// Writes what stands in a rectangle of the view as a transparent PNG among the resources. The key C captures, and S
// puts the preview away. The rectangles are laid out for a view of 960 x 1280 with its origin at the bottom left.
class CaptureTool : public Component {
public:
    static constexpr Vec2 VIEW{960, 1280};

    Handle<Camera> camera;
    Handle<Image> capturedImage;
    Handle<Object> clearHint;

    // The file to write: the icon comes from a downloaded row, so anything but a plain file name leaves the path empty.
    void SetOutput(const char* folder, const std::string& icon);
    const std::string& Path() const { return path; }

    virtual Rect Area() const = 0;
    virtual Vec2 TargetSize() const = 0;
    virtual Vec2 PreviewSize() const { return {173, 200}; }

    void Capture() { StartRoutine(this, CaptureAtEndOfFrame(Area(), TargetSize())); }
    void ClearImage();

protected:
    virtual void OnKey(Key key);
    // Without a size it stays as large as it is on screen.
    Routine CaptureAtEndOfFrame(Rect area, std::optional<Vec2> size);

private:
    void OnCreated() override;
    void Save(const Pixels& picture) const;

    std::string path;
    std::string resourceName;
};

// X captures the whole view.
class UnitCapture : public CaptureTool {
public:
    Rect Area() const override { return {307, 580, 346, 400}; }
    Vec2 TargetSize() const override { return {173, 200}; }

private:
    void OnKey(Key key) override;
};

class TowerCapture : public CaptureTool {
public:
    int targetWidth = 340;
    int targetHeight = 400;
    float targetMultiplier = 1;

    Rect Area() const override;
    Vec2 TargetSize() const override { return {targetWidth, targetHeight}; }
};

class TreasureCapture : public CaptureTool {
public:
    int targetWidth = 256;
    int targetHeight = 256;
    float targetMultiplier = 1;
    int xOffset = 480;
    int yOffset = 480;  // From the top.

    Rect Area() const override;
    Vec2 TargetSize() const override { return {targetWidth, targetHeight}; }
    Vec2 PreviewSize() const override { return TargetSize(); }
};

}  // namespace Vorn
