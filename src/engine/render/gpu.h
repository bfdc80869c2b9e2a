#pragma once

#include "engine/render/atlas.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quad_batch.h"

namespace Vorn {

// All that lives in the graphics context. Internal to the engine.
struct Gpu {
    Atlas atlas;
    QuadBatch quads;
    MeshRenderer meshes;
};

}  // namespace Vorn
