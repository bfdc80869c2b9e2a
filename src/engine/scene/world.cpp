/*
 * Holds the services of a world and runs its frames in a fixed order. Constructing a World makes
 * it the thread's current one, through which the static lookups go, and destroying it brings back
 * the previous one. Step advances the clock first, so that all hooks and routines of a frame see
 * the same time.
 */
#include "engine/scene/world.h"

#include <atomic>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"

namespace Vorn {
namespace {

thread_local World* current = nullptr;

}  // namespace

World::World() : previous(std::exchange(current, this)) {
    // Creation order matters: services are destroyed in reverse, so the logger outlasts the
    // others.
    Get<Logger>();
    Get<Lifecycle>();
    Get<Scheduler>();
    Get<Scenes>();
}

World::~World() {
    shuttingDown = true;
    Get<Scenes>().DestroyAll();
    Get<Scheduler>().Clear();
    while (!services.empty()) {
        const Service last = std::move(services.back());
        services.pop_back();
        // The slot is cleared before the service dies at the end of this pass, so its destructor
        // cannot look itself up.
        slots[last.slot] = nullptr;
    }
    current = previous;
}

World& World::Current() {
    if (!current) throw std::logic_error("This thread has no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

template <class Hook>
void World::EachSystem(Hook hook) {
    // By index, because a hook may bring another system into being.
    for (size_t i = 0; i < systems.size(); ++i) Guarded([&] { hook(*systems[i]); });
}

void World::Step(float seconds) {
    // A stall of two seconds advances the game by a third of a second.
    deltaTime = std::clamp(seconds, 0.0f, MAX_FRAME_TIME);
    time += deltaTime;
    ++frameCount;

    auto& lifecycle = Get<Lifecycle>();
    auto& scheduler = Get<Scheduler>();
    EachSystem([](System& system) { system.OnFrameStart(); });
    // Unused time carries over. At 1/60 s a frame, the first frame runs no physics step; the
    // second reaches 0.033, runs one and keeps about 0.013.
    for (physicsDebt += deltaTime; physicsDebt >= PHYSICS_STEP; physicsDebt -= PHYSICS_STEP) {
        lifecycle.RunPhysicsStep(PHYSICS_STEP);
        EachSystem([](System& system) { system.OnPhysicsStep(PHYSICS_STEP); });
    }
    lifecycle.RunFrame(deltaTime);
    scheduler.ResumeDue();
    EachSystem([this](System& system) { system.OnAnimate(deltaTime); });
    lifecycle.RunLateFrame(deltaTime);
    EachSystem([](System& system) { system.OnLayout(); });
    scheduler.ResumeAtEndOfFrame();
    lifecycle.DestroyDoomed();
    EachSystem([](System& system) { system.OnFrameEnd(); });
}

void World::Run(float seconds) {
    constexpr int RATE = 60;
    // Counts whole frames, so half a second is exactly 30.
    for (int frames = RoundToInt(seconds * RATE); frames > 0; --frames) Step(1.0f / RATE);
}

size_t World::NextSlot() {
    // Slot numbers are shared by the worlds of all threads, hence the atomic.
    static std::atomic<size_t> next = 0;
    return next++;
}

void* World::FindService(size_t slot) {
    // A type numbered after this world's list last grew lies beyond its end and counts as absent.
    return current && slot < current->slots.size() ? current->slots[slot] : nullptr;
}

void World::AddService(size_t slot, std::shared_ptr<void> instance, System* system) {
    if (FindService(slot)) throw std::logic_error("The world has that service already");
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = instance.get();
    services.push_back({slot, std::move(instance)});
    if (system) systems.emplace_back(system);
}

}  // namespace Vorn
