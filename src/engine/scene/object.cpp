/*
 * Maintains the tree of objects and works out from it which components run. An object is active in
 * its scene when its own flag is set and its parent is active there; UpdateActive passes a change
 * down, and the components call their hooks on the way. Those hooks can change the tree, so state
 * is set before they run. Destroy marks and deactivates the subtree but leaves it in place for
 * Lifecycle to delete.
 */
#include "engine/scene/object.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace Vorn {

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool shouldRun = created && enabled && object->IsActiveInScene();
    if (shouldRun == running) return;
    // Set before the hook: if OnEnabled calls SetEnabled(true), it comes back here, finds nothing
    // to change and returns instead of calling OnEnabled again.
    running = shouldRun;
    if (running) World::Get<Lifecycle>().Enlist(*this);
    Guarded([this] { running ? OnEnabled() : OnDisabled(); });
}

Object::Object(std::string name, Object* parent) : name(std::move(name)), parent(parent) {
    if (!parent) return;
    parent->children.push_back(this);
    layer = parent->layer;
    activeInScene = parent->activeInScene;
    // No call to Doom is needed, since the child is deleted along with its parent.
    if (parent->destroyed) MarkDestroyed();
}

Object::~Object() {
    for (const Object* child : children) delete child;
}

Object& Object::Create(std::string name) {
    return World::Get<Scenes>().ActiveRoot().AddChild(std::move(name));
}

Object& Object::AddChild(std::string childName) {
    return *new Object(std::move(childName), this);
}

void Object::Destroy() {
    if (destroyed) return;
    MarkDestroyed();
    World::Get<Lifecycle>().Doom(*this);
    SetActive(false);
}

void Object::DestroyChildren() {
    // Walks a copy, because the hooks called by Destroy may add or move children. The pointers
    // stay good, as deletion waits for DestroyDoomed.
    for (Object* child : std::vector(children)) child->Destroy();
}

void Object::MarkDestroyed() {
    destroyed = true;
    RefuseWork();
    for (const auto& component : components) component->RefuseWork();
    for (Object* child : children) child->MarkDestroyed();
}

void Object::KeepAcrossScenes() {
    SetParent(World::Get<Scenes>().PersistentRoot());
}

void Object::SetActive(bool value) {
    active = value && !destroyed;
    UpdateActive();
}

void Object::UpdateActive() {
    const bool now = active && (!parent || parent->activeInScene);
    if (now == activeInScene) return;
    activeInScene = now;
    // The hooks may add components, and add or move children: a child that leaves would shift the next one past the
    // index.
    for (size_t i = 0; i < components.size(); ++i) components[i]->UpdateRunning();
    for (size_t i = 0; i < children.size();) {
        Object* child = children[i];
        child->UpdateActive();
        // If the child is no longer at its index, the walk starts over. With children A, B and C,
        // when B leaves, index 1 holds C, so i returns to 0; A is up to date and returns at once,
        // and C gets its turn.
        i = i < children.size() && children[i] == child ? i + 1 : 0;
    }
}

void Object::SetParent(Object& newParent) {
    if (&newParent == parent || destroyed) return;
    // A root cannot be moved, and a move under itself or a descendant would close a loop in the
    // tree.
    if (!parent || newParent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot move there");
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
    MarkMoved();
    if (parent->destroyed) MarkDestroyed();
    UpdateActive();
}

void Object::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without this object: moving A to 2 in A, B, C, D gives B, C, A, D. Larger
    // values, such as SIZE_MAX from BringToFront, end up last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view wanted) {
    // Destroyed objects stay in the tree for a while, so skipping them lets a replacement of the
    // same name be found at once.
    if (destroyed) return nullptr;
    if (name == wanted) return this;
    for (Object* child : children) {
        if (Object* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    // The root's name is left out: "icon" under "UI" under the root gives "UI/icon".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Must precede Admit, which outside a construction calls OnCreated at once, and that hook may
    // use GetObject.
    attached.object = this;
    if (destroyed) attached.RefuseWork();
    World::Get<Lifecycle>().Admit(attached);
    return attached;
}

}  // namespace Vorn
