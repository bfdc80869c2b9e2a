#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Vorn {

// Fills an empty object. No hook runs before it returns.
using Builder = std::function<void(Object&)>;

enum class LoadMode { Single, Additive };

// The loaded scenes: World::Get<Scenes>(). A fresh world has one empty scene without a name.
// Loads take effect at the end of the frame, in the order they were asked for.
class Scenes : public System {
public:
    // What HeldProgress answers once the held scene waits only for its activation.
    static constexpr float READY_PROGRESS = 0.9f;

    Scenes();

    void Register(std::string name, Builder build);
    bool IsRegistered(std::string_view name) const { return builders.contains(name); }

    // A held load is activated first, so that an additive scene joins the held one. An unknown name is logged and
    // skipped.
    void Load(std::string name, LoadMode mode = LoadMode::Single);
    // Prepares a scene to replace the loaded ones, and waits for ActivateHeld.
    void LoadHeld(std::string name);
    void ActivateHeld();
    bool HasHeldLoad() const { return held.has_value(); }
    float HeldProgress() const { return held ? held->progress : 0; }

    const std::string& ActiveName() const { return activeName; }
    size_t LoadedCount() const { return roots.size() - 1; }
    Object& ActiveRoot() const { return *roots.back(); }
    Object& PersistentRoot() const { return *roots.front(); }

    // Searches the active objects of every scene and those that belong to none.
    Object* Find(std::string_view name) const;
    std::vector<Object*> FindTagged(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const Object* root : roots) {
            if (root->IsActive()) root->Collect(all, false);
        }
        return all;
    }

    // A single load fires them in this order, the last two after the new objects' OnCreated and OnEnabled.
    Event<const std::string&> unloaded;
    Event<const std::string&> activeChanged;
    Event<const std::string&, LoadMode> loaded;

    void DestroyAll();

private:
    struct Request {
        std::string name;
        LoadMode mode;
    };
    struct HeldLoad {
        std::string name;
        float progress = 0;
    };

    void OnFrameEnd() override;
    void Perform(const Request& request);
    Object& ReplaceScenes(const std::string& name);

    std::map<std::string, Builder, std::less<>> builders;
    std::vector<Object*> roots;  // Owned: the persistent root, the additive scenes, the active scene.
    std::string activeName;
    std::vector<Request> requests;
    std::optional<HeldLoad> held;
};

}  // namespace Vorn
