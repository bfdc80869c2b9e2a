#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace Vorn {

class Object;

// A piece of behaviour on an object. It overrides the hooks it needs, which only the engine calls.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    // Known from OnCreated on, not yet in the constructor.
    Object& GetObject() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in its scene.
    bool IsRunning() const { return running; }

protected:
    // Once, also on an inactive object, when the scene or template that holds the component has been built whole.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first frame or physics step in which it is running.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    // Handed out by a spawn pool (after OnEnabled), and about to go back to it.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    friend class Lifecycle;
    friend class Object;
    friend class SpawnPool;

    enum Hook : uint8_t { FIRST_FRAME = 1, PHYSICS_STEP = 2, FRAME = 4, LATE_FRAME = 8 };

    // These are private so that no override can call them: reaching one tells the engine to stop calling that hook.
    virtual void OnPhysicsStep(float /*dt*/) { wantedHooks &= ~PHYSICS_STEP; }
    virtual void OnFrame(float /*dt*/) { wantedHooks &= ~FRAME; }
    virtual void OnLateFrame(float /*dt*/) { wantedHooks &= ~LATE_FRAME; }  // After tweens and clips have moved things.

    void UpdateRunning();

    Object* object = nullptr;
    uint8_t wantedHooks = FIRST_FRAME | PHYSICS_STEP | FRAME | LATE_FRAME;
    uint8_t listedHooks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
};

// Where a rectangle sits in its parent. The anchors are fractions of the parent's rectangle; where they differ the
// object stretches with its parent. The pivot is the point of its own rectangle that it is placed, turned and scaled
// about.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    Vec2 pivot{0.5f};

    bool operator==(const Anchors&) const = default;
};

// A named node of a scene. It owns its children and components; everyone else keeps a Handle. A plain pointer or
// reference stays good until the end of the frame.
//
// Every object has a transform and a rectangle. In the 3D world the rectangle is empty and plays no part. Under a
// canvas the local position is the offset from the anchor, and world space is the window's pixels from the bottom left.
class Object final : public Lifetime {
public:
    // A new top-level object of the active scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name);
    ~Object();

    // Deactivates the object and ends its work at once. It is destroyed at the end of the frame, and its handles empty
    // then.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }
    // Makes it a top-level object that belongs to no scene.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = 0;  // Which cameras see it; a new child takes its parent's.

    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }

    // The tree. A scene's top-level objects are the children of its root. Later children are drawn over earlier ones.
    Object* Parent() const { return parent; }
    std::span<Object* const> Children() const { return children; }
    void SetParent(Object& newParent);  // Keeps the local transform.
    void SetSiblingIndex(size_t index);
    void BringToFront() { SetSiblingIndex(SIZE_MAX); }
    bool IsWithin(const Object& ancestor) const;
    // The first object of that name, depth first from this one, active or not.
    Object* Find(std::string_view wanted);
    // The names from the scene's top level down to this object, joined by '/'.
    std::string Path() const;

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // The first component that is a T, which may be any interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // On this object or the nearest above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // On this object or below it, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            if (children[i]->IsSearched(includeInactive)) found = children[i]->GetInChildren<T>(includeInactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Collect(all, includeInactive);
        return all;
    }
    // The same into a list that the caller keeps, so that a search in every frame allocates nothing.
    template <class T>
    void GetAllInChildren(std::vector<T*>& all, bool includeInactive = false) const {
        all.clear();
        Collect(all, includeInactive);
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value) { Assign(position, value); }
    void SetLocalPosition(Vec2 value) { Assign(position, Vec3{value, 0}); }
    void SetLocalRotation(Quat value) { Assign(rotation, value); }
    void SetLocalAngle(float degrees) {
        SetLocalRotation(EulerRotation({0, 0, degrees}));
    }  // Counter-clockwise on screen.
    void SetLocalScale(Vec3 value) { Assign(scale, value); }
    void SetLocalScale(float value) { Assign(scale, Vec3{value}); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
    Vec3 Scale() const { return parent ? parent->Scale() * scale : scale; }
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 ToLocal(Vec3 world) const;

    const Anchors& GetAnchors() const { return anchors; }
    void SetAnchors(const Anchors& value) { Assign(anchors, value); }
    // What the size adds to the span between the anchors: the size itself where they coincide.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Assign(sizeDelta, value); }
    Vec2 Size() const;
    void SetSize(Vec2 value) { SetSizeDelta(value - AnchorSpan()); }
    // Places the bottom-left and top-right corners relative to the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Anchors the rectangle to all four sides of its parent.
    void Fill(Edges margin = {});
    Rect LocalRect() const;
    Rect WorldRect() const;  // The bounds of the transformed rectangle.

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class SpawnPool;

    Object(std::string name, Object* parent);
    Component& Attach(std::unique_ptr<Component> component);
    void UpdateActive();
    void MarkDestroyed();
    bool IsSearched(bool includeInactive) const { return !destroyed && (active || includeInactive); }
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;
    void MarkMoved();

    template <class T>
    void Assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkMoved();
    }

    template <class T>
    void Collect(std::vector<T*>& all, bool includeInactive) const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
        for (const Object* child : children) {
            if (child->IsSearched(includeInactive)) child->Collect(all, includeInactive);
        }
    }

    Object* parent;
    std::vector<Object*> children;  // Owned.
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    Anchors anchors;
    Vec2 sizeDelta{0};
    mutable Mat4 worldMatrix{1};
    mutable Vec2 size{0};
    mutable bool matrixStale = true;
    mutable bool sizeStale = true;
    bool active = true;
    bool activeInScene = true;
    bool destroyed = false;
};

}  // namespace Vorn
