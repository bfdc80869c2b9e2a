/*
 * Small components that start, stop, delay and vary particle systems, figures and scrolling
 * images. Those that work on children collect them once, when created or in their first frame, so
 * children added later are not noticed. The children are held by handles, which are tested before
 * use because a child may be gone by then. Delays are counted down frame by frame and act once.
 */
#include "frame/effects/effect_scripts.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"

namespace Vorn {
namespace {

template <class T>
std::vector<Handle<T>> HandlesBelow(const Object& object, bool includeInactive) {
    const auto found = object.GetAllInChildren<T>(includeInactive);
    return {found.begin(), found.end()};
}

// Counts a delay down, and answers true in the frame in which it runs out.
bool RunsOut(float& delay, float dt) {
    // A delay that is 0 or has already run out answers false, so it cannot trigger twice. The
    // clamp below makes the test for exactly 0 hold.
    if (delay <= 0) return false;
    delay = std::max(0.0f, delay - dt);
    return delay == 0;
}

}  // namespace

void ParticleActivator::OnCreated() {
    particles = HandlesBelow<ParticleSystem>(GetObject(), true);
    if (!deactivateOnAwake) return;
    // Cleared so that enabling the object later does not start the systems; that is left to
    // Activate.
    for (ParticleSystem* system : particles) system->settings.playsWhenEnabled = false;
    Deactivate();
}

void ParticleActivator::Activate() {
    for (ParticleSystem* system : particles) {
        if (system) system->Play();
    }
}

void ParticleActivator::Deactivate() {
    for (ParticleSystem* system : particles) {
        if (system) system->Stop(true);
    }
}

void FxAutoDestroy::OnFirstFrame() {
    particles = HandlesBelow<ParticleSystem>(GetObject(), false);
}

void FxAutoDestroy::OnFrame(float) {
    // True for an empty list as well, so an object without particle systems is destroyed in its
    // first OnFrame.
    if (std::ranges::none_of(particles, [](const ParticleSystem* system) { return system && system->IsAlive(); }))
        GetObject().Destroy();
}

void SkelActivator::OnCreated() {
    anims = HandlesBelow<Animator>(GetObject(), true);
    if (deactivateOnAwake) SetFiguresActive(false);
}

void SkelActivator::OnFrame(float dt) {
    if (RunsOut(activateDelay, dt)) SetFiguresActive(true);
}

void SkelActivator::SetFiguresActive(bool active) {
    for (const Animator* figure : anims) {
        if (figure) figure->GetObject().SetActive(active);
    }
}

void SkelEffector::OnCreated() {
    skels = HandlesBelow<Animator>(GetObject(), false);
    // A delay of 1 with a variation of 0.25 ends up between 0.75 and 1.25. If the variation takes
    // it to 0 or below, the effect begins at once; a delay of 0 is not varied.
    if (startDelay > 0) startDelay += Random::Range(-startDelayVariation, startDelayVariation);
    if (startDelay <= 0) return Begin();
    // The figures stand still until Begin enables them.
    for (Animator* skel : skels) skel->SetEnabled(false);
}

void SkelEffector::OnFirstFrame() {
    for (Animator* skel : skels) {
        if (!skel) continue;
        VarySpeed(*skel);
        // Draws a new speed after each finished animation, so that figures started together drift
        // apart.
        skel->onFinished.Add(this, [this, skel](const std::string&) {
            World::Get<Audio>().Play(startSound);
            VarySpeed(*skel);
        });
    }
}

void SkelEffector::OnFrame(float dt) {
    if (RunsOut(startDelay, dt)) Begin();
}

void SkelEffector::Begin() {
    for (Animator* skel : skels) {
        if (skel) skel->SetEnabled(true);
    }
    World::Get<Audio>().Play(startSound);
}

void SkelEffector::VarySpeed(Animator& skel) const {
    // A variation of 0.2 gives speeds from 0.8 to 1.2; at 0 the figure keeps the speed it has.
    if (timeScaleVariation > 0) skel.speed = 1 + Random::Range(-timeScaleVariation, timeScaleVariation);
}

void TextureOffsetScroller::OnFrame(float) {
    auto* image = GetObject().Get<Image>();
    if (!image) return;
    // Dropping the whole part before the cast keeps the offset precise however long the world has
    // run: 10.5 seconds at speed 0.5 give 5.25, hence 0.25.
    const auto offset = static_cast<float>(glm::fract(World::Current().Time() * scrollSpeed));
    if (isHorizontalScroll) image->textureOffset = {leftToRight ? -offset : offset, 0};
    if (isVerticalScroll) image->textureOffset = {0, topToBottom ? offset : -offset};
}

}  // namespace Vorn
