/*
 * Packs rasterised pictures into textures and remembers by key where each one went. Add pads and
 * premultiplies a picture, then copies it to a shelf: small ones line up on shelves of shared
 * pages, larger ones get a texture of their own. ShelfFor opens new shelves below the last one,
 * and MakeTexture counts texels so that Trim can tell when to drop everything. Uploads and
 * deletions need the GL context to be current.
 */
#include "engine/render/atlas.h"

#include <utility>

namespace Vorn {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int LARGEST_SHARED = 512;
constexpr int SHELF_STEP = 16;
// Generous enough for the fullest screen on a large display: a frame that needs more would rasterise it all each time.
constexpr size_t MOST_TEXELS = size_t{5} * PAGE_SIZE * PAGE_SIZE;

// Premultiplied, with its edge repeated once all round so that filtering never reads a neighbour.
Pixels ForUpload(const Pixels& pixels) {
    Pixels padded{pixels.width + 2, pixels.height + 2};
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            const Pixels::Rgba pixel =
                pixels.At(std::clamp(x - 1, 0, pixels.width - 1), std::clamp(y - 1, 0, pixels.height - 1));
            // Adding 127 before the division rounds to nearest: 201 at alpha 128 gives 25855 / 255
            // = 101, where plain division would give 100.
            const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
            padded.At(x, y) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
    return padded;
}

// The rasteriser may leave the outermost pixels of a full-bleed picture half covered, so those do not count.
bool IsOpaque(const Pixels& pixels) {
    for (int y = 1; y < pixels.height - 1; ++y) {
        for (int x = 1; x < pixels.width - 1; ++x) {
            if (pixels.At(x, y).a < 254) return false;
        }
    }
    return true;
}

}  // namespace

const Atlas::Region* Atlas::Find(uint64_t key) const {
    const auto found = regions.find(key);
    return found == regions.end() ? nullptr : &found->second;
}

const Atlas::Region& Atlas::Add(uint64_t key, const Pixels& pixels, Vec2 topLeft) {
    // An empty picture is stored too, with texture 0, so that Find answers for its key from then
    // on.
    if (pixels.IsEmpty()) return regions[key];

    const Pixels padded = ForUpload(pixels);
    const bool shared = std::max(padded.width, padded.height) <= LARGEST_SHARED;
    Shelf own{shared ? 0 : MakeTexture(padded.width, padded.height), 0, padded.height, 0};
    Shelf& shelf = shared ? ShelfFor(padded.width, padded.height) : own;
    const int x = std::exchange(shelf.used, shelf.used + padded.width);
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf.y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data.data());

    const Vec2 textureSize = shared ? Vec2{PAGE_SIZE} : Vec2{padded.width, padded.height};
    // Steps over the repeated edge. A first picture of 30 by 20 lies at x 1 to 31 and y 1 to 21 of
    // its page, and its uv runs from y 21 back to y 1.
    const Vec2 bottomLeft{x + 1, shelf.y + 1 + pixels.height};
    const Rect uv =
        Rect::FromCorners(bottomLeft / textureSize, (bottomLeft + Vec2{pixels.width, -pixels.height}) / textureSize);
    // Map nodes do not move when the map grows, so the reference outlives later calls of Add, but
    // not a Trim that clears the map.
    return regions[key] = {shelf.texture, uv, {pixels.width, pixels.height}, topLeft, !shared && IsOpaque(pixels)};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // Rounding up lets pictures of nearly equal height share a shelf: 22 becomes 32.
    height = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + width <= PAGE_SIZE) return shelf;
    }
    // With no shelf yet, top is the page's end, so nothing fits and shelves.back() is not read
    // below.
    const int top = shelves.empty() ? PAGE_SIZE : shelves.back().y + shelves.back().height;
    const bool fits = top + height <= PAGE_SIZE;
    return shelves.emplace_back(
        Shelf{fits ? shelves.back().texture : MakeTexture(PAGE_SIZE, PAGE_SIZE), fits ? top : 0, height, 0});
}

GLuint Atlas::MakeTexture(int width, int height) {
    GLuint& texture = textures.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    texelCount += static_cast<size_t>(width) * height;
    return texture;
}

void Atlas::Trim() {
    if (texelCount <= MOST_TEXELS) return;
    // Regions hold texture names, so they must go together with the textures. Pointers and
    // references from Find and Add end here.
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    *this = {};
}

}  // namespace Vorn
