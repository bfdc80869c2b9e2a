#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/templates.h"

namespace Vorn {

// Hands out instances of templates and takes them back for reuse. Its instances end with it.
//
// Going back ends all the work that an instance owns. The exception is what was started while it was built or in
// OnCreated, so that wiring done once stays.
class SpawnPool : public Component {
public:
    // A pool on a new object of the active scene.
    static SpawnPool& Create(const std::string& name);
    static SpawnPool* Find(std::string_view name);

    const std::string& Name() const { return GetObject().name; }

    // Templates are told apart by name. Spawning and preloading register theirs.
    const Template& Register(const Template& recipe) { return StockOf(recipe).recipe; }
    const Template* FindTemplate(std::string_view name) const;
    // Makes sure that at least `count` instances are waiting.
    void Preload(const Template& recipe, int count);

    // An instance under the parent, or under the pool. Its position and rotation are local to that; its scale is the
    // template's.
    Object& Spawn(const Template& recipe, Object* parent = nullptr, Vec3 position = Vec3{0},
                  Quat rotation = NO_ROTATION);
    // Does nothing for an object that this pool has not handed out, or has taken back already.
    void Despawn(Object& instance);
    void DespawnAfter(Object& instance, float seconds);
    void DespawnAll();

    bool IsSpawned(const Object& instance) const;
    size_t SpawnedCount() const;

private:
    struct Stock {
        Template recipe;
        std::vector<Handle<Object>> waiting;
        Vec3 scale{1};
    };
    struct Loan {
        Handle<Object> instance;
        Stock* stock;
    };

    void OnDestroyed() override;
    Stock& StockOf(const Template& recipe);
    void Produce(Stock& stock);
    static void Notify(Object& object, void (Component::*hook)());
    static void KeepWorkBelow(Object& object);
    static void EndWorkBelow(Object& object);

    std::map<std::string, Stock, std::less<>> stocks;
    std::vector<Loan> loans;
};

}  // namespace Vorn
