#include "engine/scene/handle.h"

namespace Vorn::Detail {

// Out of line, because the optimiser otherwise suspects a use after free in every copy of a handle.
void LifeRef::Free(Life* life) {
    delete life;
}

}  // namespace Vorn::Detail
