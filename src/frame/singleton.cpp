/*
 * Holds the one instance of a class. The first request looks for it in the loaded scenes and
 * creates it only if there is none. `taken` then stays set, so requests after its destruction get
 * null instead of a second instance; for a scene's root, the unloading of that scene clears it.
 */
#include "frame/singleton.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/scene/lifecycle.h"

namespace Vorn::Detail {

// Keeps what follows the last colon: "Vorn::SceneMgr" gives "SceneMgr". Without a colon, rfind
// gives npos, and npos + 1 is 0, so the whole name stays.
std::string ClassName(const std::type_info& type) {
    // __cxa_demangle returns memory from malloc, hence std::free, or null on failure, when the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

Component* InstanceSlot::FindOrCreate(Scope scope, const std::type_info& type, Search search, Attach attach) {
    const bool ofProcess = scope == Scope::Process;
    const char* kind = ofProcess ? "Singleton" : "SceneObject";
    // Instance() comes here only while nothing is held.
    if (taken) {
        Log::Warning("[{}] Instance '{}' already {}. Won't create again - returning null.", kind, ClassName(type),
                     ofProcess ? "destroyed on application quit" : "unloaded");
        return nullptr;
    }
    // Set before the search and the creation, so that a nested request cannot create a second
    // instance.
    taken = true;
    if (!ofProcess) ReopenAfterUnload();

    const auto found = search();
    if (found.empty()) {
        Create(scope, ClassName(type), attach);
        Log::Info("[{}] An instance of {} is needed in the scene, so '{}' was created.", kind, ClassName(type),
                  instance->GetObject().name);
        return instance;
    }
    // Of several, the first is held and the others are left as they are.
    instance = found.front();
    if (found.size() > 1) {
        Log::Error(
            "[{}] Something went really wrong  - there should never be more than 1 {}! Reopenning the scene might fix "
            "it.",
            kind, ofProcess ? "singleton" : "scene");
    } else {
        Log::Info("[{}] Using instance already created: {}", kind, instance->GetObject().name);
    }
    return instance;
}

void InstanceSlot::Create(Scope scope, const std::string& className, Attach attach) {
    Object& object = Object::Create(scope == Scope::Process ? "(Singleton) " + className
                                                            : "(SceneObject) " + World::Get<Scenes>().ActiveName());
    if (scope == Scope::Process) object.KeepAcrossScenes();
    // It is held before its OnCreated runs, since that may well ask for it.
    World::Get<Lifecycle>().Construct([&] { instance = attach(object); });
}

void InstanceSlot::ReopenAfterUnload() {
    auto& scenes = World::Get<Scenes>();
    // The name is captured now, since another scene may be active when the event fires.
    scenes.unloaded.Add(this, [this, sceneName = scenes.ActiveName()](const std::string& unloaded) {
        if (unloaded != sceneName) return;
        Log::Info("{}, {}", sceneName, unloaded);
        taken = false;
        EndWork();
    });
}

}  // namespace Vorn::Detail
