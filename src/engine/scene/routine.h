#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/base/block_pool.h"
#include "engine/scene/event.h"

namespace Vorn {

// What a routine can wait for, besides another Routine: `co_await Seconds{0.3f};`
struct Seconds {
    float duration;
};
struct NextFrame {};
struct EndOfFrame {};
struct Until {
    std::function<bool()> condition;  // Tested at once and then once a frame.
};

namespace Detail {

// A started routine or a delayed call, and what it is waiting for.
struct Job {
    Owner owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> innermost;
    Action call;
    std::function<bool()> condition;
    double wakeTime = 0;
    int64_t wakeFrame = 0;
    bool atEndOfFrame = false;
    bool over = false;

    ~Job();
    // Each answers whether there is anything to wait for.
    bool WaitFor(Seconds seconds);
    bool WaitFor(NextFrame);
    bool WaitFor(EndOfFrame);
    bool WaitFor(const Until& until);
};

}  // namespace Detail

// A coroutine that runs over frames once it is given to StartRoutine. Write it as a member or free function that takes
// its arguments by value: the captures of a lambda and references to the caller's locals die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Wait {
        bool suspend;
        bool await_ready() const noexcept { return !suspend; }
        void await_suspend(Coroutine self) const noexcept { self.promise().job->innermost = self; }
        void await_resume() const noexcept {}
    };

    struct Call {
        Coroutine callee;
        bool await_ready() const noexcept { return false; }
        Coroutine await_suspend(Coroutine caller) const noexcept;
        void await_resume() const noexcept {}
    };

    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine self) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Detail::Job* job = nullptr;
        Coroutine caller;

        Routine get_return_object() { return Routine{Coroutine::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Call await_transform(Routine&& callee) { return {callee.coroutine}; }
        template <class Condition>
        Wait await_transform(const Condition& condition) {
            return {job->WaitFor(condition)};
        }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

// Refers to a running routine or a pending delayed call. Dropping it changes nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Detail::Job> job) : job(std::move(job)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<Detail::Job> job;
};

// Runs the routine up to its first wait at once. It ends with its owner, but goes on while that is merely inactive.
Task StartRoutine(Owner owner, Routine routine);

// Calls the action after that much game time, in the next frame at the earliest.
Task Delay(Owner owner, float seconds, Action action);

// The world's routines and delayed calls.
class Scheduler {
public:
    Task Start(Owner owner, Routine routine);
    Task Delay(Owner owner, float seconds, Action action);

    void ResumeDue() { ResumeAll(false); }
    void ResumeAtEndOfFrame() { ResumeAll(true); }
    void Clear();

private:
    void ResumeAll(bool atEndOfFrame);
    std::shared_ptr<Detail::Job> NewJob(Owner owner);

    // A fight delays a call for nearly every blow; their jobs come back to be used again.
    std::shared_ptr<BlockPool> jobBlocks = std::make_shared<BlockPool>();
    std::vector<std::shared_ptr<Detail::Job>> jobs;
};

}  // namespace Vorn
