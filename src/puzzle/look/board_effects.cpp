/*
 * Runs the short effects over the board: bursts, beams, flying spirits and the red warning. The
 * pooled ones are set up by a single call after spawning, animate themselves with tweens or
 * particles, and then despawn. The warning panel stays and is switched on and off.
 */
#include "puzzle/look/board_effects.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/routine.h"
#include "puzzle/look/puzzle_templates.h"

namespace Vorn {

void PuzzleEffect::Tint(Color color) {
    for (ParticleSystem* system : GetObject().GetAllInChildren<ParticleSystem>()) {
        system->settings.startColor = Lerp(color, Color::White(), 0.3f);
        system->settings.endColor = color.WithAlpha(0);
    }
}

void PuzzleEffect::OnSpawned() {
    if (autoDespawn) CheckLater();
}

void PuzzleEffect::CheckLater() {
    // Looks again every half second until no particle system below is alive. The first wait also
    // gives the systems time to start.
    Delay(this, 0.5f, [this] {
        if (std::ranges::any_of(GetObject().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive))
            return CheckLater();
        PuzzleTemplates::Pool().Despawn(GetObject());
    });
}

void FxBeam::SetBeam(Vec2 start, Vec2 end, float duration) {
    // The extra unit carries the beam half a unit past the centre of each end cell.
    const float length = glm::distance(start, end) + 1;
    GetObject().SetLocalPosition((start + end) / 2.0f);
    GetObject().SetLocalAngle(glm::degrees(std::atan2(end.y - start.y, end.x - start.x)));
    const auto show = [this, length](float t) {
        // The beam reaches full length in the first third of its time, and thins out over the
        // whole of it.
        const float reach = length * Eased(Ease::OutCubic, Clamp01(t * 3));
        line->GetObject().SetSizeDelta({reach, 1.3f * (1 - t * t)});
        beamStart->SetLocalPosition(Vec2{-reach / 2, 0});
        beamEnd->SetLocalPosition(Vec2{reach / 2, 0});
        for (Object* marker : {beamStart.Get(), beamEnd.Get()}) marker->SetLocalScale(1 - t * t);
    };
    // Sets the opening state at once, so that a reused beam does not show its last one until the
    // tween runs.
    show(0);
    Tween(this, duration, show).SetEase(Ease::Linear);
    PuzzleTemplates::Pool().DespawnAfter(GetObject(), duration);
}

void PuzzleSpirit::Fly(PuzzleBlockType type, Vec2 target, float duration) {
    const Color color = PuzzleTemplates::ColorOf(type);
    gem->SetSprite(PuzzleTemplates::SpriteOf("gem", type));
    glow->color = color;
    trail->startColor = color;
    trail->endColor = color.WithAlpha(0);

    // Each swings out its own way, so that a handful does not look like one.
    const Vec2 start = GetObject().LocalPosition();
    const Vec2 bend = start + Vec2{Random::Range(-1.8f, 1.8f), Random::Range(-1.0f, 0.5f)};
    const auto show = [=, this](float t) {
        // Two nested mixes make a curve that leaves the start towards the bend and ends on the
        // target.
        GetObject().SetLocalPosition(glm::mix(glm::mix(start, bend, t), glm::mix(bend, target, t), t));
        // The sixth power keeps the size almost whole until late: about 0.98 at half time, 0.47 at
        // nine tenths.
        GetObject().SetLocalScale(1 - t * t * t * t * t * t);
    };
    Tween(this, duration, show).SetEase(Ease::Linear).OnComplete(this, [this] {
        World::Get<Audio>().Play("spirit");
        PuzzleTemplates::Pool().Despawn(GetObject());
    });
}

void PuzzleWarningPanel::OnCreated() {
    redPanel = GetObject().Add<ColorFill>(Color{0.2f, 0, 0, 0});
    redPanel->SetEnabled(false);
}

void PuzzleWarningPanel::SetWarning(bool warning) {
    constexpr float WARNING_TIKTOK = 0.1f;
    // The running flash is itself the record of the state, so repeated calls with the same value
    // do not restart it.
    if (warning == warningSequence.IsActive()) return;
    redPanel->SetEnabled(warning);
    if (!warning) return warningSequence.Kill();
    warningSequence = Tweens::Value(this, 0, 0.5f, WARNING_TIKTOK, [this](float alpha) { redPanel->color.a = alpha; })
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

}  // namespace Vorn
