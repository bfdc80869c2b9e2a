#pragma once

#include <typeinfo>

#include "engine/scene/scenes.h"

namespace Vorn {

namespace Detail {

// The class's name without its namespace.
std::string ClassName(const std::type_info& type);

// The one instance of a class in the world, whatever the class is.
class InstanceSlot : public Lifetime {
public:
    enum class Scope { Process, Scene };
    using Search = std::vector<Component*> (*)();
    using Attach = Component& (*)(Object&);

    Component* Held() const { return instance; }
    // Null once the instance has been destroyed: for good, or for a scene's root until that scene has unloaded.
    Component* FindOrCreate(Scope scope, const std::type_info& type, Search search, Attach attach);

private:
    void Create(Scope scope, const std::string& className, Attach attach);
    void ReopenAfterUnload();

    Handle<Component> instance;
    bool taken = false;
};

template <class T, InstanceSlot::Scope SCOPE>
class OneInstance : public Component {
public:
    // The instance that the loaded scenes hold, or a new one. Null after it has been destroyed.
    static T* Instance() {
        auto& slot = World::Get<Slot>();
        return static_cast<T*>(slot.Held() ? slot.Held() : slot.FindOrCreate(SCOPE, typeid(T), Search, Attach));
    }

    // Whether a live instance is held. It neither finds nor creates one.
    static bool IsActive() { return World::Get<Slot>().Held() != nullptr; }

    // `T::Instance()->Knock()` makes sure that T exists.
    virtual void Knock() {}

private:
    struct Slot : InstanceSlot {};

    static std::vector<Component*> Search() {
        const auto found = World::Get<Scenes>().FindAll<T>();
        return {found.begin(), found.end()};
    }
    static Component& Attach(Object& object) { return object.Add<T>(); }
};

}  // namespace Detail

// A manager that lives as long as the world.
template <class T>
class Singleton : public Detail::OneInstance<T, Detail::InstanceSlot::Scope::Process> {};

// The root of the scene that is named like the class.
template <class T>
class SceneObject : public Detail::OneInstance<T, Detail::InstanceSlot::Scope::Scene> {
public:
    static bool IsActiveScene() {
        static const std::string sceneName = Detail::ClassName(typeid(T));
        return World::Get<Scenes>().ActiveName() == sceneName;
    }
};

}  // namespace Vorn
