#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace Vorn {

// Calls the components' hooks, and destroys objects. Internal to the engine.
class Lifecycle {
public:
    // Holds the hooks back while `build` runs, then calls OnCreated on all it added and OnEnabled on those that are
    // active. Inside another construction, both wait for that one.
    void Construct(const std::function<void()>& build);
    void Admit(Component& component);
    void Enlist(Component& component);
    void Doom(Object& object) { doomed.emplace_back(object); }

    void RunPhysicsStep(float dt);
    void RunFrame(float dt);
    void RunLateFrame(float dt);
    void DestroyDoomed();

private:
    static constexpr std::array HOOKS{Component::FIRST_FRAME, Component::PHYSICS_STEP, Component::FRAME,
                                      Component::LATE_FRAME};

    std::vector<Component*>& ListOf(Component::Hook hook);
    void Run(Component::Hook hook, void (Component::*method)(float), float dt);
    void RunFirstFrames();
    void CreateAdmitted();
    void PruneLists();
    static void NotifyDestroyed(Object& object);
    static void Expire(Object& object);

    std::array<std::vector<Component*>, HOOKS.size()> lists;
    std::vector<Component*> admitted;
    std::vector<Handle<Object>> doomed;
    int constructionDepth = 0;
};

}  // namespace Vorn
