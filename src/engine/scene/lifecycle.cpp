/*
 * Takes components from creation to deletion. Admit queues a component until no construction is
 * open; it then gets OnCreated, and UpdateRunning enlists it for its hooks if it may run. The
 * frame and physics passes walk one list per hook, where a component that has stopped stays,
 * skipped, until PruneLists. DestroyDoomed calls the last hooks, prunes and only then deletes,
 * because the lists hold plain pointers.
 */
#include "engine/scene/lifecycle.h"

#include <bit>

#include "engine/base/log.h"

namespace Vorn {

void Lifecycle::Construct(const std::function<void()>& build) {
    ++constructionDepth;
    Guarded(build);
    if (--constructionDepth == 0) CreateAdmitted();
}

void Lifecycle::Admit(Component& component) {
    admitted.push_back(&component);
    if (constructionDepth == 0) CreateAdmitted();
}

void Lifecycle::CreateAdmitted() {
    const auto batch = std::exchange(admitted, {});
    for (Component* component : batch) {
        Guarded([&] { component->OnCreated(); });
        // Set after the hook, so that SetEnabled or SetActive inside OnCreated cannot start the
        // component early; the loop below goes by the final state.
        component->created = true;
    }
    for (Component* component : batch) component->UpdateRunning();
}

std::vector<Component*>& Lifecycle::ListOf(Component::Hook hook) {
    // The bit's position is the index: FRAME is 4, which has two trailing zeros, so it uses
    // lists[2]. HOOKS must keep the same order.
    return lists[std::countr_zero<uint8_t>(hook)];
}

void Lifecycle::Enlist(Component& component) {
    for (const auto hook : HOOKS) {
        // With wantedHooks 6 and listedHooks 4 only bit 2 is left: the component joins the physics
        // list and is not entered twice in the frame list.
        if (component.wantedHooks & ~component.listedHooks & hook) ListOf(hook).push_back(&component);
    }
    component.listedHooks |= component.wantedHooks;
}

void Lifecycle::RunFirstFrames() {
    auto& list = ListOf(Component::FIRST_FRAME);
    for (size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        component.listedHooks &= ~Component::FIRST_FRAME;
        // It keeps its wanted bit, so Enlist lists it again when it next starts running.
        if (!component.running) continue;
        // Cleared before the call, so a hook that disables and enables its own component does not
        // earn it a second first frame.
        component.wantedHooks &= ~Component::FIRST_FRAME;
        Guarded([&] { component.OnFirstFrame(); });
    }
    list.clear();
}

void Lifecycle::Run(Component::Hook hook, void (Component::*method)(float), float dt) {
    RunFirstFrames();
    const auto& list = ListOf(hook);
    // Components that start running during the pass join the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (component.running && !(component.wantedHooks & Component::FIRST_FRAME))
            Guarded([&] { (component.*method)(dt); });
    }
}

void Lifecycle::RunPhysicsStep(float dt) {
    Run(Component::PHYSICS_STEP, &Component::OnPhysicsStep, dt);
}

void Lifecycle::RunFrame(float dt) {
    Run(Component::FRAME, &Component::OnFrame, dt);
}

void Lifecycle::RunLateFrame(float dt) {
    Run(Component::LATE_FRAME, &Component::OnLateFrame, dt);
}

void Lifecycle::PruneLists() {
    for (const auto hook : HOOKS) {
        std::erase_if(ListOf(hook), [hook](Component* component) {
            if (component->running && component->wantedHooks & hook) return false;
            component->listedHooks &= ~hook;
            return true;
        });
    }
}

void Lifecycle::NotifyDestroyed(Object& object) {
    for (size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // Clearing the flag makes OnDestroyed run once even when both an object and its parent are
        // doomed, and a component that never got OnCreated is passed over.
        if (std::exchange(component.created, false)) Guarded([&] { component.OnDestroyed(); });
    }
    for (size_t i = 0; i < object.children.size(); ++i) NotifyDestroyed(*object.children[i]);
}

void Lifecycle::Expire(Object& object) {
    object.Expire();
    for (const auto& component : object.components) component->Expire();
    for (Object* child : object.children) Expire(*child);
}

void Lifecycle::DestroyDoomed() {
    // Every hook runs while all handles still hold, and may doom further objects.
    for (size_t i = 0; i < doomed.size(); ++i) NotifyDestroyed(*doomed[i]);
    PruneLists();
    for (size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i];
        if (!object) continue;  // It went with its parent.
        // Empties the handles of the whole subtree before any destructor runs, including those of
        // children further on in this list.
        Expire(*object);
        // A child doomed before its parent must leave the parent's list, or the parent's
        // destructor would delete it again.
        if (object->parent) std::erase(object->parent->children, object);
        delete object;
    }
    doomed.clear();
}

}  // namespace Vorn
