#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/math.h"

struct SDL_Surface;

namespace Vorn {

// A picture in memory, top row first. The alpha is not premultiplied.
struct Pixels {
    struct Rgba {
        uint8_t r, g, b, a;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), data(static_cast<size_t>(width) * height) {}

    // Frees the surface. A null one gives an empty picture.
    static Pixels Adopt(SDL_Surface* surface);
    // From the bytes of a PNG or JPEG file; empty when they are damaged.
    static Pixels Decode(std::span<const uint8_t> file);

    bool IsEmpty() const { return data.empty(); }
    Rgba& At(int x, int y) { return data[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return data[static_cast<size_t>(y) * width + x]; }

    // Half as wide and high, each pixel the mean of four.
    Pixels Halved() const;
    Pixels Resized(int newWidth, int newHeight) const;  // Bilinear.
    // The area is measured from the bottom left. What lies outside the picture comes out transparent.
    Pixels Cropped(const Rect& area) const;
    bool SavePng(const std::filesystem::path& path) const;
};

Pixels::Rgba ToRgba(const Color& color);

}  // namespace Vorn
