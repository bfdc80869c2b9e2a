#pragma once

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/render/renderer.h"
#include "tests/engine/scratch_resources.h"

namespace Vorn {

// The pixel at that point from the bottom left, as 0xRRGGBB.
inline uint32_t RgbAt(const Pixels& pixels, int x, int y) {
    const Pixels::Rgba pixel = pixels.At(x, pixels.height - 1 - y);
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

// Really draws, on a black screen of 100 x 100.
class DrawingTest : public testing::Test, private Overlay {
protected:
    DrawingTest() {
        World::Get<Device>().screenSize = Vec2{100};
        World::Get<Renderer>().overlay = this;
    }

    Pixels Frame(std::function<void(Painter&)> paintOverlay = nullptr) {
        paint = std::move(paintOverlay);
        return World::Get<Renderer>().CaptureFrame();
    }

    World world;
    ScratchResources resources;

private:
    bool Prepare() override { return false; }
    void Paint(Painter& painter) override {
        if (paint) paint(painter);
    }

    std::function<void(Painter&)> paint;
};

}  // namespace Vorn
