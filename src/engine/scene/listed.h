#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Vorn {

// Derive T from Listed<T> to have all running Ts at hand, in the order they were enabled, without searching the scenes.
template <class T, class Base = Component>
class Listed : public Base {
public:
    static const std::vector<T*>& Running() { return World::Get<Members>().running; }

protected:
    void OnEnabled() override {
        World::Get<Members>().running.push_back(static_cast<T*>(this));
        Base::OnEnabled();
    }

    void OnDisabled() override {
        std::erase(World::Get<Members>().running, static_cast<T*>(this));
        Base::OnDisabled();
    }

private:
    struct Members {
        std::vector<T*> running;
    };
};

}  // namespace Vorn
