#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"

namespace Vorn {

template <class T>
class State {
public:
    virtual ~State() = default;

    virtual void OnEnter(T& /*owner*/) {}
    virtual void OnUpdate(T& /*owner*/) {}
    virtual void OnUpdateDelta(T& /*owner*/, int /*ms*/) {}
    virtual void OnExit(T& /*owner*/) {}
};

// A change is only recorded when it is asked for, and applied at one point of the next fixed step, so that no step runs
// half in one state and half in another. An unknown id throws.
template <class T>
class FiniteStateMachine {
public:
    explicit FiniteStateMachine(T& owner) : owner(owner) {}

    void AddState(std::string id, std::unique_ptr<State<T>> state) {
        if (!states.emplace(std::move(id), std::move(state)).second)
            throw std::invalid_argument("A state is registered twice");
    }
    // It steps before the current state, whichever that is.
    void SetAnyState(std::unique_ptr<State<T>> state) { anyState = std::move(state); }
    State<T>& GetState(std::string_view id) const { return *Find(id).state; }

    // Enters the state at once. It has to come before any change.
    void InitState(std::string_view id) {
        const Entry first = Find(id);
        previous = {};
        current.state = first.state;
        first.state->OnEnter(owner);
        current.id = first.id;
    }

    // The current state may be asked for too: it is left and entered again.
    void ChangeState(std::string_view id) {
        if (next.state) Log::Info("{} is changing to {}, overriding to {}", current.id, next.id, id);
        next = Find(id);
    }

    void SetState(std::string_view id) {
        if (id != current.id) next = Find(id);
    }

    void FinState() {
        if (State<T>* leaving = std::exchange(current.state, nullptr)) leaving->OnExit(owner);
        current = next = {};
    }

    void OnUpdate() {
        if (current.state) current.state->OnUpdate(owner);
    }

    void OnUpdateDelta(int ms) {
        if (anyState) anyState->OnUpdateDelta(owner, ms);
        ApplyChange();
        if (current.state) current.state->OnUpdateDelta(owner, ms);
    }

    State<T>* PreviousState() const { return previous.state; }
    std::string_view PreviousStateID() const { return previous.id; }
    std::string_view CurrentStateID() const { return current.id; }

protected:
    struct Entry {
        std::string_view id;
        State<T>* state = nullptr;
    };

    Entry Find(std::string_view id) const {
        const auto found = states.find(id);
        if (found == states.end()) throw std::out_of_range("There is no state " + std::string{id});
        return {found->first, found->second.get()};
    }

    void ApplyChange() {
        if (!next.state || !current.state) return;
        current.state->OnExit(owner);
        if (!next.state) return;  // Leaving finished the machine.
        previous = std::exchange(current, std::exchange(next, {}));
        current.state->OnEnter(owner);
    }

    T& owner;
    std::map<std::string, std::unique_ptr<State<T>>, std::less<>> states;
    std::unique_ptr<State<T>> anyState;
    Entry previous, current, next;
};

}  // namespace Vorn
