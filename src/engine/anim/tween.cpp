/*
 * Runs the tweens of the current world. The constructor puts a state into the system's list; each
 * animation step adds the frame time to the states in it and seeks them to their new time, which
 * begins them, picks the loop, applies the eased progress and completes them. A sequence is a
 * state with children, which leave the list and are sought to their own time on its timeline
 * instead. The handles hold weak references, so the list or the parent sequence is what keeps a
 * state alive.
 */
#include "engine/anim/tween.h"

#include <cmath>

#include "engine/base/block_pool.h"
#include "engine/scene/world.h"

namespace Vorn {

struct Detail::TweenState {
    struct Child {
        float start;
        std::shared_ptr<TweenState> state;
    };

    Owner owner;
    float duration = 0;
    std::function<void(float)> apply;
    Action begin;
    Callback<> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    std::vector<Child> children;
    // Where Join puts its tween: the start of the latest appended one, not the end of the
    // sequence.
    float lastAppendStart = 0;
    bool nested = false;

    double elapsed = 0;
    int loop = 0;
    bool finished = false;
    bool killed = false;

    bool IsActive() const { return !finished && !killed && owner.IsAlive(); }
    // A delay of 0.5 and three loops of 2 seconds make 6.5. An endless tween counts as one loop
    // here, so callers that need a real end test for FOREVER first.
    float TotalLength() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    // Brings the tween to that time since it was started.
    void Seek(double time) {
        // Frame times are floats, so their sum can fall a hair short of the duration that they stand for.
        constexpr double TOLERANCE = 1e-5;
        // A child whose turn has not come is sought to a negative time and stops here, before its
        // starting value is read.
        if (time + TOLERANCE < delay || !IsActive()) return;
        // Emptied before the call, so it runs once: later loops and rewinds keep the first
        // starting value.
        if (begin) std::exchange(begin, nullptr)();

        const bool atEnd = loops != Tween::FOREVER && time + TOLERANCE >= TotalLength();
        const double cycles = duration > 0 ? std::max(0.0, time - delay) / duration : 0;
        // With a duration of 2 and three loops, 5 seconds are 2.5 cycles: loop 2, shown at 0.5. At
        // 6 seconds the cycles reach 3, which would be a loop too many, so the end stays in loop 2
        // and shows 1.
        const int newLoop = atEnd ? loops - 1 : TruncateToInt(cycles);
        if (newLoop != loop) StartLoop(newLoop);
        Show(atEnd ? 1 : static_cast<float>(cycles - loop));
        // What was just applied may have killed the tween or its owner; then it must not complete.
        if (!atEnd || !IsActive()) return;
        // Set before the callback, so that killing the tween with completion from inside it does
        // not seek and complete again.
        finished = true;
        onComplete();
    }

    void StartLoop(int newLoop) {
        // A long frame can jump past the end of a loop. The children are first taken to their
        // ends, so that their last values and callbacks are not lost, and only then rewound.
        if (!children.empty()) Show(1);
        loop = newLoop;
        for (const Child& child : children) child.state->Rewind();
    }

    // Leaves a killed tween killed, and does not bring back the begin action.
    void Rewind() {
        finished = false;
        loop = 0;
        for (const Child& child : children) child.state->Rewind();
    }

    void Show(float t) {
        // Odd loops run back, so a yoyo of two loops ends at its starting value.
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        if (apply) apply(Eased(ease, backwards ? 1 - t : t));
        // A child's callback may add children or kill this tween, so the size and the state are
        // looked at anew on each round.
        for (size_t i = 0; i < children.size() && IsActive(); ++i)
            children[i].state->Seek(t * duration - children[i].start);
    }

    void Kill(bool complete) {
        // An endless tween has no end to jump to and is just killed.
        if (complete && loops != Tween::FOREVER) Seek(TotalLength());
        killed = true;
    }
};

namespace {

using State = Detail::TweenState;

class TweenSystem : public System {
public:
    // A fight starts a tween for nearly every number it shows; their states come back to be used again.
    std::shared_ptr<BlockPool> stateBlocks = std::make_shared<BlockPool>();
    std::vector<std::shared_ptr<State>> tweens;

private:
    void OnAnimate(float dt) override {
        // Tweens made by the callbacks wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the state itself and not to its place in the list, which may be
            // reallocated when a callback makes a tween.
            State& tween = *tweens[i];
            if (!tween.nested) Guarded([&] { tween.Seek(tween.elapsed += dt); });
        }
        // Removal waits until the loop is over, because it shifts the indices. A nested state
        // lives on through its sequence.
        std::erase_if(tweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
    }
};

}  // namespace

Tween::Tween(Owner owner, float duration, std::function<void(float)> apply, Action begin) {
    auto& system = World::Get<TweenSystem>();
    // The state shares one pool block with its reference counts, so the block goes back only when
    // the last weak handle is gone too.
    state = system.tweens.emplace_back(std::allocate_shared<State>(
        PoolAllocator<State>{system.stateBlocks},
        State{std::move(owner), std::max(0.0f, duration), std::move(apply), std::move(begin)}));
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto tween = state.lock()) {
        tween->loops = count < 0 ? FOREVER : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::OnComplete(Owner owner, Action action) const {
    if (const auto tween = state.lock()) tween->onComplete = {std::move(owner), std::move(action)};
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void Tween::Kill(bool complete) const {
    if (const auto tween = state.lock()) tween->Kill(complete);
}

Sequence::Sequence(Owner owner) : Tween(std::move(owner), 0, nullptr) {}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto sequence = state.lock();
    const auto child = tween.state.lock();
    if (!sequence || !child) return *this;
    child->nested = true;
    sequence->children.push_back({time, child});
    // The child's length is read now: a delay or loops set on it later do not lengthen the
    // sequence. A child of 0.5 seconds at 0.8 stretches a sequence of 1 second to 1.3.
    sequence->duration = std::max(sequence->duration, time + child->TotalLength());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // The old end must be noted before the insertion moves it. Appending 1 second, appending 2 and
    // joining another gives the starts 0, 1 and 1.
    if (const auto sequence = state.lock()) sequence->lastAppendStart = sequence->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto sequence = state.lock();
    return sequence ? Insert(sequence->lastAppendStart, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    const auto sequence = state.lock();
    return sequence ? Append(Tween{sequence->owner, seconds, nullptr}) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    const auto sequence = state.lock();
    // A tween of no length completes as soon as the timeline reaches it, which makes it a call at
    // that point.
    return sequence ? Append(Tween{sequence->owner, 0, nullptr}.OnComplete(sequence->owner, std::move(action))) : *this;
}

void Tweens::KillAll(const Owner& owner, bool complete) {
    const auto& tweens = World::Get<TweenSystem>().tweens;
    // Completing runs callbacks that may add tweens; the fixed count leaves those alone, and the
    // index outlasts a reallocation.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->owner.SameAs(owner)) tweens[i]->Kill(complete);
    }
}

}  // namespace Vorn
