#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/pixels.h"

namespace Vorn {

// Keeps rasterised pictures and glyphs in a few large textures, so that a screen is drawn in few batches.
class Atlas {
public:
    struct Region {
        GLuint texture = 0;  // 0 for an empty picture.
        Rect uv;             // From the picture's bottom left, so the height is negative.
        Vec2 size{0};        // In pixels.
        Vec2 topLeft{0};     // For a glyph: from the pen.
        bool opaque = false;
    };

    const Region* Find(uint64_t key) const;
    const Region& Add(uint64_t key, const Pixels& pixels, Vec2 topLeft = Vec2{0});
    // Starts afresh when too much has piled up. Only between frames.
    void Trim();

private:
    struct Shelf {
        GLuint texture;
        int y, height, used;
    };

    GLuint MakeTexture(int width, int height);
    Shelf& ShelfFor(int width, int height);

    std::unordered_map<uint64_t, Region> regions;
    std::vector<GLuint> textures;
    std::vector<Shelf> shelves;
    size_t texelCount = 0;
};

}  // namespace Vorn
