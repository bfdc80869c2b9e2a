#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Vorn {

// The row of lights that shows how far a battle has loaded.
class LoadingBadge : public Component {
public:
    std::vector<Handle<Object>> lights;
    std::vector<std::string> loadingSfx;
    Handle<Object> effect;  // Activated on completion.

    void Progress();
    void Complete();

private:
    void OnCreated() override { ShowLights(); }
    void ShowLights();

    size_t progress = 0;
};

}  // namespace Vorn
