#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace Vorn {

// A service that takes part in the frame. The hooks stand in the order in which a frame calls them.
class System : public Lifetime {
public:
    virtual ~System() = default;

    virtual void OnFrameStart() {}               // Input, network and loads deliver here.
    virtual void OnPhysicsStep(float /*dt*/) {}  // After the components' physics step.
    virtual void OnAnimate(float /*dt*/) {}      // After the components' frame and the routines.
    virtual void OnLayout() {}                   // After the components' late frame.
    virtual void OnFrameEnd() {}                 // After destruction has taken effect; scenes change here.
};

// Everything that is process-wide: the scenes with their objects, the clock and the services. Making a World makes it
// the current one of its thread, so a test gets a fresh engine in one line.
class World {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    static constexpr float MAX_FRAME_TIME = 1.0f / 3;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();
    static bool Exists();

    // Runs one frame of that many seconds. Nothing is drawn.
    void Step(float seconds);
    // Runs frames of a sixtieth of a second until that much time has passed.
    void Run(float seconds);

    // The world's one instance of any class, made on first use. A System also gets the frame's hooks.
    // Services outlive all objects and are destroyed in the reverse order of their creation.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::default_initializable<T>) {
            return Provide<T>(std::make_unique<T>());
        } else {
            throw std::logic_error("The world was not given a service that it cannot make itself");
        }
    }

    // The service if it exists already.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindService(SlotOf<T>()));
    }

    // Gives the world its T from outside, such as the device. It has to come before the first Get<T>.
    template <class T, std::derived_from<T> U>
    static U& Provide(std::unique_ptr<U> service) {
        U& provided = *service;
        System* system = nullptr;
        if constexpr (std::derived_from<U, System>) system = &provided;
        Current().AddService(SlotOf<T>(), std::shared_ptr<T>(std::move(service)), system);
        return provided;
    }

    float DeltaTime() const { return deltaTime; }
    double Time() const { return time; }
    int64_t FrameCount() const { return frameCount; }
    bool IsShuttingDown() const { return shuttingDown; }

private:
    struct Service {
        size_t slot;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    static void* FindService(size_t slot);
    void AddService(size_t slot, std::shared_ptr<void> instance, System* system);
    template <class Hook>
    void EachSystem(Hook hook);

    World* previous;
    std::vector<Service> services;
    std::vector<void*> slots;
    std::vector<Handle<System>> systems;
    float deltaTime = 0;
    float physicsDebt = 0;
    double time = 0;
    int64_t frameCount = 0;
    bool shuttingDown = false;
};

}  // namespace Vorn
