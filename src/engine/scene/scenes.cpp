/*
 * Keeps the root objects of the loaded scenes and changes them at the end of a frame. Load and
 * ActivateHeld only queue requests; OnFrameEnd performs them in order, running the registered
 * builder on a new root and then firing the events. The persistent root stays first in the list
 * and the active one last, with additive scenes between them, and the lookups rely on that order.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/lifecycle.h"

namespace Vorn {
namespace {

template <class Predicate>
void CollectActive(const Object& parent, const Predicate& matches, std::vector<Object*>& found) {
    for (Object* child : parent.Children()) {
        // An inactive child is skipped with everything below it.
        if (!child->IsActiveInScene()) continue;
        if (matches(*child)) found.push_back(child);
        CollectActive(*child, matches, found);
    }
}

template <class Predicate>
std::vector<Object*> FindActive(const std::vector<Object*>& roots, const Predicate& matches) {
    std::vector<Object*> found;
    for (const Object* root : roots) CollectActive(*root, matches, found);
    return found;
}

}  // namespace

Scenes::Scenes() : roots{new Object("(Persistent)", nullptr), new Object("", nullptr)} {}

void Scenes::Register(std::string name, Builder build) {
    builders[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string name, LoadMode mode) {
    ActivateHeld();
    requests.push_back({std::move(name), mode});
}

void Scenes::LoadHeld(std::string name) {
    // A second held load replaces the first. Its builder runs only once it has been activated and
    // the frame ends.
    held = HeldLoad{std::move(name)};
}

void Scenes::ActivateHeld() {
    if (held) requests.push_back({std::move(held->name), LoadMode::Single});
    held.reset();
}

Object* Scenes::Find(std::string_view name) const {
    const auto found = FindActive(roots, [name](const Object& object) { return object.name == name; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Scenes::FindTagged(std::string_view tag) const {
    return FindActive(roots, [tag](const Object& object) { return object.tag == tag; });
}

void Scenes::OnFrameEnd() {
    if (held) held->progress = READY_PROGRESS;
    // The queue is taken out first, so a load asked for by a builder or a listener waits for the
    // next frame's end and does not disturb this loop.
    for (const Request& request : std::exchange(requests, {})) Perform(request);
}

void Scenes::Perform(const Request& request) {
    const auto builder = builders.find(request.name);
    // An unknown name leaves the loaded scenes as they are and fires no event.
    if (builder == builders.end()) return Log::Error("There is no scene \"{}\"", request.name);

    const bool single = request.mode == LoadMode::Single;
    Object& root =
        single ? ReplaceScenes(request.name) : **roots.insert(roots.end() - 1, new Object(request.name, nullptr));
    World::Get<Lifecycle>().Construct([&] { builder->second(root); });
    if (single) activeChanged.Fire(request.name);
    loaded.Fire(request.name, request.mode);
}

Object& Scenes::ReplaceScenes(const std::string& name) {
    const std::vector old(roots.begin() + 1, roots.end());
    std::vector<std::string> oldNames;
    for (Object* root : old) {
        // The name is copied now, as it is still needed after the object is gone.
        oldNames.push_back(root->name);
        root->Destroy();
    }
    // The new root stands before the old scenes' last hooks run, so that they always find an active scene.
    roots = {roots.front(), new Object(name, nullptr)};
    World::Get<Lifecycle>().DestroyDoomed();

    // Until here the last hooks of the old scenes still read the old name, although ActiveRoot
    // already answers with the new root.
    activeName = name;
    for (const std::string& oldName : oldNames) {
        // The nameless scene of a fresh world goes without an event.
        if (!oldName.empty()) unloaded.Fire(oldName);
    }
    return ActiveRoot();
}

void Scenes::DestroyAll() {
    unloaded.Clear();
    // The scenes go first: their objects take leave of the managers, which belong to none.
    ReplaceScenes("");
    // ReplaceScenes has left a new empty root, which has to go too.
    ActiveRoot().Destroy();
    PersistentRoot().Destroy();
    World::Get<Lifecycle>().DestroyDoomed();
    roots.clear();
}

}  // namespace Vorn
