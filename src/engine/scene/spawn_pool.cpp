/*
 * Lends out instances of templates and keeps the returned ones, inactive, for the next borrower.
 * Each template name has a stock of waiting instances, and each lent instance has a loan that
 * points back to its stock. Spawn moves an instance from the stock to the loans, building one if
 * none waits, and Despawn moves it back after ending its work. Handles are checked on the way,
 * since an instance may be destroyed elsewhere in the meantime.
 */
#include "engine/scene/spawn_pool.h"

#include "engine/scene/routine.h"

namespace Vorn {
namespace {

// A service of the world, so each world has its own pool names.
struct PoolRegistry {
    std::map<std::string, Handle<SpawnPool>, std::less<>> pools;
};

}  // namespace

SpawnPool& SpawnPool::Create(const std::string& name) {
    auto& pool = Object::Create(name).Add<SpawnPool>();
    // A later pool of the same name takes the place of the earlier one in lookups.
    World::Get<PoolRegistry>().pools[name] = pool;
    return pool;
}

SpawnPool* SpawnPool::Find(std::string_view name) {
    const auto& pools = World::Get<PoolRegistry>().pools;
    const auto found = pools.find(name);
    SpawnPool* pool = found == pools.end() ? nullptr : found->second.Get();
    return pool && !pool->GetObject().IsDestroyed() ? pool : nullptr;
}

const Template* SpawnPool::FindTemplate(std::string_view name) const {
    const auto found = stocks.find(name);
    return found == stocks.end() ? nullptr : &found->second.recipe;
}

SpawnPool::Stock& SpawnPool::StockOf(const Template& recipe) {
    Stock& stock = stocks[recipe.name];
    // The first recipe under a name stays. Loans point at the stock, which a map never moves when
    // others are added.
    if (!stock.recipe) stock.recipe = recipe;
    return stock;
}

void SpawnPool::Produce(Stock& stock) {
    const auto buildInactive = [&](Object& object) {
        object.SetActive(false);
        stock.recipe.build(object);
    };
    Object& instance = Template{stock.recipe.name, buildInactive}.Instantiate(&GetObject());
    // Marks the work started so far as lasting, so it has to come after the build and before the
    // first loan.
    KeepWorkBelow(instance);
    // Remembered because a borrower may change the scale; Spawn sets it back.
    stock.scale = instance.LocalScale();
    stock.waiting.emplace_back(instance);
}

void SpawnPool::Preload(const Template& recipe, int count) {
    // Lent instances do not count: with 2 waiting and a count of 5, three are built.
    Stock& stock = StockOf(recipe);
    while (std::ssize(stock.waiting) < count) Produce(stock);
}

Object& SpawnPool::Spawn(const Template& recipe, Object* parent, Vec3 position, Quat rotation) {
    Stock& stock = StockOf(recipe);
    while (!stock.waiting.empty() && (!stock.waiting.back() || stock.waiting.back()->IsDestroyed()))
        stock.waiting.pop_back();
    if (stock.waiting.empty()) Produce(stock);

    Object& instance = *stock.waiting.back();
    stock.waiting.pop_back();
    // The loan is entered before activation and OnSpawned, so a hook can already despawn the
    // instance.
    loans.push_back({instance, &stock});
    // Placed while still inactive, so that nothing wakes up at the previous borrower's place.
    instance.SetParent(parent ? *parent : GetObject());
    instance.SetLocalPosition(position);
    instance.SetLocalRotation(rotation);
    instance.SetLocalScale(stock.scale);
    instance.SetActive(true);
    Notify(instance, &Component::OnSpawned);
    return instance;
}

void SpawnPool::Despawn(Object& instance) {
    const auto loan = std::ranges::find(loans, &instance, [](const Loan& each) { return each.instance.Get(); });
    if (loan == loans.end()) return;
    Stock& stock = *loan->stock;
    // The loan goes before the hooks run, so a second Despawn from OnDespawned finds none and
    // returns.
    loans.erase(loan);
    std::erase_if(loans, [](const Loan& each) { return !each.instance; });
    if (instance.IsDestroyed()) return;

    Notify(instance, &Component::OnDespawned);
    instance.SetActive(false);
    EndWorkBelow(instance);
    instance.SetParent(GetObject());
    // Waiting comes last, so a hook that spawns cannot be given an instance that is still on its
    // way back.
    stock.waiting.emplace_back(instance);
}

void SpawnPool::DespawnAfter(Object& instance, float seconds) {
    // The instance owns the delay, so going back early ends it and it cannot take the instance
    // from its next borrower.
    Delay(instance, seconds, [pool = Handle<SpawnPool>(this), &instance] { pool->Despawn(instance); });
}

void SpawnPool::DespawnAll() {
    // Works on a copy, because Despawn erases from the loans.
    for (const Loan& loan : std::vector(loans)) {
        if (loan.instance) Despawn(*loan.instance);
    }
}

bool SpawnPool::IsSpawned(const Object& instance) const {
    return std::ranges::any_of(loans, [&](const Loan& loan) { return loan.instance.Get() == &instance; });
}

size_t SpawnPool::SpawnedCount() const {
    return std::ranges::count_if(loans, [](const Loan& loan) { return loan.instance.Get() != nullptr; });
}

void SpawnPool::OnDestroyed() {
    // Waiting instances are children of the pool's object, but lent ones may hang under other
    // parents and are destroyed here.
    for (const Loan& loan : std::exchange(loans, {})) {
        if (loan.instance) loan.instance->Destroy();
    }
}

void SpawnPool::Notify(Object& object, void (Component::*hook)()) {
    // By index, because a hook may add components or children.
    for (size_t i = 0; i < object.components.size(); ++i) Guarded([&] { (*object.components[i].*hook)(); });
    for (size_t i = 0; i < object.children.size(); ++i) Notify(*object.children[i], hook);
}

void SpawnPool::KeepWorkBelow(Object& object) {
    object.KeepWork();
    for (const auto& component : object.components) component->KeepWork();
    for (Object* child : object.children) KeepWorkBelow(*child);
}

void SpawnPool::EndWorkBelow(Object& object) {
    object.EndWork();
    for (const auto& component : object.components) component->EndWork();
    for (Object* child : object.children) EndWorkBelow(*child);
}

}  // namespace Vorn
