#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/handle.h"

namespace Vorn {

using Action = std::function<void()>;

// Calls its listeners in the order they were added. Firing works on a snapshot, so a listener may add or remove others
// or destroy the event itself; one whose owner has ended is never called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Owner owner, Handler handler) {
        auto next = Survivors(Owner{});
        next->push_back({std::move(owner), std::move(handler)});
        listeners = std::move(next);
    }

    template <class T, class Base, class Result, class... Params>
    void Add(T* owner, Result (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Removes every listener of that owner.
    void Remove(const Owner& owner) { listeners = Survivors(owner); }
    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        if (!listeners) return false;
        for (const Listener& listener : *listeners) {
            if (listener.owner.IsAlive()) return true;
        }
        return false;
    }

    void Fire(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner.IsAlive()) Guarded([&] { listener.handler(args...); });
        }
    }

    // Fires and drops the listeners. Those added meanwhile stay for the next time.
    void FireOnce(Args... args) { std::exchange(*this, {}).Fire(args...); }

private:
    struct Listener {
        Owner owner;
        Handler handler;
    };

    std::shared_ptr<std::vector<Listener>> Survivors(const Owner& without) const {
        auto kept = std::make_shared<std::vector<Listener>>();
        if (!listeners) return kept;
        for (const Listener& listener : *listeners) {
            if (listener.owner.IsAlive() && !listener.owner.SameAs(without)) kept->push_back(listener);
        }
        return kept;
    }

    std::shared_ptr<const std::vector<Listener>> listeners;
};

// One stored handler with its owner. Calling it does nothing when it is empty or its owner has ended.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> handler)
        : owner(std::move(owner)), handler(std::move(handler)) {}

    template <class T, class Base, class Result, class... Params>
    Callback(T* owner, Result (Base::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return handler && owner.IsAlive(); }

    void operator()(Args... args) const {
        // The handler runs from a copy: it may well replace the callback that holds it.
        if (*this) Guarded([&, running = handler] { running(args...); });
    }

private:
    Owner owner;
    std::function<void(Args...)> handler;
};

}  // namespace Vorn
