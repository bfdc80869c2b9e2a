#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Vorn {

namespace Detail {

// What stays of a Lifetime for as long as anything still refers to it. Main thread only, so the count is plain.
struct Life {
    int references = 1;
    int epoch = 0;        // Work belongs to the epoch in which it was started.
    int keptEpoch = -1;   // Work of this epoch outlasts the later ones.
    bool working = true;  // False from the moment that destruction is asked for.
    bool exists = true;
};

class LifeRef {
public:
    LifeRef() = default;
    explicit LifeRef(Life* adopted) : life(adopted) {}
    LifeRef(const LifeRef& other) : life(other.life) {
        if (life) ++life->references;
    }
    LifeRef(LifeRef&& other) noexcept : life(std::exchange(other.life, nullptr)) {}
    LifeRef& operator=(LifeRef other) noexcept {
        std::swap(life, other.life);
        return *this;
    }
    ~LifeRef() {
        if (life && --life->references == 0) Free(life);
    }

    Life* Get() const { return life; }
    Life* operator->() const { return life; }

private:
    static void Free(Life* life);

    Life* life = nullptr;
};

}  // namespace Detail

// The base of whatever can be held by a Handle and can own work: objects, components, systems. A plain class may derive
// from it, and a member of this type owns work that its holder wants to end separately.
class Lifetime {
public:
    Lifetime() : life(new Detail::Life) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Expire(); }

    // Ends every tween, routine, delayed call, subscription and reply handler started so far. New ones may follow.
    void EndWork() { ++life->epoch; }

protected:
    // The work started so far survives every later EndWork.
    void KeepWork() { life->keptEpoch = life->epoch++; }
    void RefuseWork() { life->working = false; }
    void Expire() { life->working = life->exists = false; }

private:
    friend class Owner;
    template <class>
    friend class Handle;

    Detail::LifeRef life;
};

// A reference that reads as empty once its target is destroyed. Dereferencing an empty handle throws.
// It can be declared, copied and tested where T is incomplete.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : target(target), life(target ? static_cast<const Lifetime*>(target)->life : Detail::LifeRef{}) {}
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.Get() && life->exists ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* alive = Get()) return *alive;
        throw std::logic_error("An empty handle was dereferenced");
    }

private:
    T* target = nullptr;
    Detail::LifeRef life;
};

// Who a piece of work belongs to: pass `this`. It is alive until that object is destroyed or goes back to its pool.
class Owner {
public:
    Owner() = default;
    Owner(const Lifetime& lifetime) : life(lifetime.life), epoch(life->epoch) {}
    Owner(const Lifetime* lifetime) {
        if (lifetime) *this = Owner(*lifetime);
    }
    template <class T>
    Owner(const Handle<T>& handle) : Owner(handle.Get()) {}

    bool IsAlive() const { return life.Get() && life->working && (epoch == life->epoch || epoch == life->keptEpoch); }
    bool SameAs(const Owner& other) const { return life.Get() == other.life.Get(); }

private:
    Detail::LifeRef life;
    int epoch = 0;
};

}  // namespace Vorn
