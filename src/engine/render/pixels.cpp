/*
 * Converts between SDL surfaces, image files and a straight-alpha pixel buffer, and scales and
 * crops that buffer. Decode chooses a loader by the file's signature and leaves the surface to
 * Adopt, which copies it and frees it. Both scaling methods weigh colour by alpha, so that clear
 * pixels do not tint their neighbours.
 */
#include "engine/render/pixels.h"

#include <memory>

#include <SDL2/SDL_image.h>

namespace Vorn {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Pixels Pixels::Adopt(SDL_Surface* surface) {
    const Surface adopted{surface, SDL_FreeSurface};
    // RGBA32 means the byte order r, g, b, a on any machine, which is what lets rows be copied
    // straight into Rgba.
    const Surface converted{surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                            SDL_FreeSurface};
    if (!converted) return {};

    Pixels pixels{converted->w, converted->h};
    for (int y = 0; y < pixels.height && pixels.width > 0; ++y) {
        // A surface's pitch may exceed width * 4, so rows are copied one by one.
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch;
        std::copy_n(reinterpret_cast<const Rgba*>(row), pixels.width, &pixels.At(0, y));
    }
    return pixels;
}

Pixels Pixels::Decode(std::span<const uint8_t> file) {
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return {};
    // The signature tests put the stream back where it was, so the loader still starts at the
    // first byte. A failed load gives null, which Adopt accepts.
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                               : nullptr;
    SDL_RWclose(stream);
    return Adopt(surface);
}

Pixels Pixels::Halved() const {
    // An odd last row or column is left out: 5 pixels become 2, and 1 becomes none.
    Pixels half{width / 2, height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            glm::ivec4 sum{0};
            for (int corner = 0; corner < 4; ++corner) {
                const Rgba pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                // Colours are summed times alpha, and alpha alone in the last part. One opaque
                // pixel with red 200 beside three clear ones keeps red 200 and gets alpha 255 / 4
                // = 63.
                sum += glm::ivec4{pixel.r, pixel.g, pixel.b, 1} * int{pixel.a};
            }
            // Four clear pixels sum to 0; the 1 avoids dividing by it.
            const glm::u8vec3 mean = glm::ivec3{sum} / std::max(sum.a, 1);
            half.At(x, y) = {mean.r, mean.g, mean.b, static_cast<uint8_t>(sum.a / 4)};
        }
    }
    return half;
}

Pixels Pixels::Resized(int newWidth, int newHeight) const {
    Pixels resized{newWidth, newHeight};
    if (IsEmpty()) return resized;
    const auto weighted = [this](glm::ivec2 at) {
        const Rgba pixel = At(std::clamp(at.x, 0, width - 1), std::clamp(at.y, 0, height - 1));
        // Gives premultiplied values from 0 to 1: red 255 at alpha 128 becomes about 0.5 in both
        // red and alpha.
        return Vec4{pixel.r, pixel.g, pixel.b, 255} * (static_cast<float>(pixel.a) / (255 * 255));
    };
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Maps pixel centres to pixel centres. From 4 wide to 2, x = 0 lands on 0.5, halfway
            // between the first two pixels. When enlarging it can fall below 0, which the clamp in
            // `weighted` absorbs.
            const Vec2 source = (Vec2{x, y} + 0.5f) * Vec2{width, height} / Vec2{newWidth, newHeight} - 0.5f;
            const glm::ivec2 first = glm::floor(source);
            const Vec2 t = glm::fract(source);
            const auto row = [&](int dy) {
                return glm::mix(weighted(first + glm::ivec2{0, dy}), weighted(first + glm::ivec2{1, dy}), t.x);
            };
            const Vec4 mean = glm::mix(row(0), row(1), t.y);
            if (mean.a > 0) resized.At(x, y) = ToRgba({mean.r / mean.a, mean.g / mean.a, mean.b / mean.a, mean.a});
        }
    }
    return resized;
}

Pixels Pixels::Cropped(const Rect& area) const {
    Pixels cropped{std::max(0, RoundToInt(area.width)), std::max(0, RoundToInt(area.height))};
    const int left = RoundToInt(area.x);
    // Turns a distance from the bottom into a row from the top: in a picture 100 high, a crop 30
    // high at y = 10 starts at row 60.
    const int top = height - RoundToInt(area.y) - cropped.height;
    for (int y = std::max(0, -top); y < std::min(cropped.height, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(cropped.width, width - left); ++x)
            cropped.At(x, y) = At(left + x, top + y);
    }
    return cropped;
}

bool Pixels::SavePng(const std::filesystem::path& path) const {
    // SDL wants a mutable pointer, but saving only reads. The surface borrows these bytes and does
    // not free them.
    auto* bytes = const_cast<Rgba*>(data.data());
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    return surface && !IsEmpty() && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Pixels::Rgba ToRgba(const Color& color) {
    const auto byte = [](float value) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. NaN fails the comparison and
        // gives 0.
        return static_cast<uint8_t>(value > 0 ? std::min(value, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Vorn
