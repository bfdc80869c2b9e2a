/*
 * Runs coroutines and delayed calls as jobs that the scheduler resumes when they are due. Awaiting
 * something writes the wait into the job through WaitFor; ResumeAll tests it in later passes and
 * resumes the innermost coroutine. A nested routine shares its caller's job and hands control
 * straight back when it ends. Finished, stopped and ownerless jobs stay in the list until the
 * sweep at the end of the frame.
 */
#include "engine/scene/routine.h"

#include "engine/scene/world.h"

namespace Vorn {
namespace {

using Detail::Job;

// Frame times are floats, so their sum can fall a hair short of the duration that they stand for.
constexpr double TIME_TOLERANCE = 1e-5;

bool IsPending(const Job& job) {
    return !job.over && job.owner.IsAlive();
}

bool IsDue(const Job& job) {
    const World& world = World::Current();
    // A wake time or frame left from an earlier wait does no harm: the job was resumed only after
    // it had passed.
    return world.FrameCount() >= job.wakeFrame && world.Time() + TIME_TOLERANCE >= job.wakeTime &&
           (!job.condition || job.condition());
}

void Resume(Job& job) {
    // The old wait is cleared before resuming, because the coroutine writes its next one while it
    // runs.
    job.condition = nullptr;
    job.atEndOfFrame = false;
    if (job.root) {
        job.innermost.resume();
        job.over |= job.root.done();
    } else {
        // Set before the call, so that an action that throws is not called again.
        job.over = true;
        job.call();
    }
}

}  // namespace

Job::~Job() {
    if (root) root.destroy();
}

bool Job::WaitFor(Seconds seconds) {
    wakeTime = World::Current().Time() + seconds.duration;
    // Even a wait of zero seconds lasts until the next frame.
    return WaitFor(NextFrame{});
}

bool Job::WaitFor(NextFrame) {
    wakeFrame = World::Current().FrameCount() + 1;
    return true;
}

bool Job::WaitFor(EndOfFrame) {
    atEndOfFrame = true;
    return true;
}

bool Job::WaitFor(const Until& until) {
    // False makes the await ready, so the routine goes on without suspending.
    if (until.condition()) return false;
    condition = until.condition;
    return WaitFor(NextFrame{});
}

Routine::Coroutine Routine::Call::await_suspend(Coroutine caller) const noexcept {
    callee.promise().job = caller.promise().job;
    callee.promise().caller = caller;
    return callee;
}

std::coroutine_handle<> Routine::Return::await_suspend(Coroutine self) const noexcept {
    const promise_type& promise = self.promise();
    // A stopped job must not run on in the caller. An exception in a nested routine also sets
    // over, so it ends the whole job instead of reaching the caller.
    if (promise.caller && IsPending(*promise.job)) return promise.caller;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    job->over = true;
    Guarded([] { throw; });
}

bool Task::IsRunning() const {
    const auto running = job.lock();
    return running && IsPending(*running);
}

void Task::Stop() {
    if (const auto running = job.lock()) running->over = true;
}

Task StartRoutine(Owner owner, Routine routine) {
    return World::Get<Scheduler>().Start(std::move(owner), std::move(routine));
}

Task Delay(Owner owner, float seconds, Action action) {
    return World::Get<Scheduler>().Delay(std::move(owner), seconds, std::move(action));
}

Task Scheduler::Start(Owner owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    const auto job = NewJob(std::move(owner));
    routine.coroutine.promise().job = job.get();
    // The job takes over the coroutine; otherwise the Routine's destructor would destroy it on
    // return.
    job->root = job->innermost = std::exchange(routine.coroutine, nullptr);
    Resume(*job);
    return Task{job};
}

Task Scheduler::Delay(Owner owner, float seconds, Action action) {
    const auto job = NewJob(std::move(owner));
    job->call = std::move(action);
    job->WaitFor(Seconds{seconds});
    return Task{job};
}

std::shared_ptr<Job> Scheduler::NewJob(Owner owner) {
    const auto& job = jobs.emplace_back(std::allocate_shared<Job>(PoolAllocator<Job>{jobBlocks}));
    job->owner = std::move(owner);
    return job;
}

void Scheduler::ResumeAll(bool atEndOfFrame) {
    // By index, because a job may start others.
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& job = *jobs[i];
        if (job.atEndOfFrame != atEndOfFrame || !IsPending(job)) continue;
        Guarded([&] {
            if (IsDue(job)) Resume(job);
        });
    }
    // Erasing only after the pass keeps the indices steady while jobs run.
    if (atEndOfFrame) std::erase_if(jobs, [](const auto& job) { return !IsPending(*job); });
}

void Scheduler::Clear() {
    // The list is emptied first, so destructors that run now find no jobs in it.
    std::exchange(jobs, {}).clear();
}

}  // namespace Vorn
