/*
 * Simulates textured particles on the CPU and paints them as quads through the projection it is
 * given. Play only records how many particles are owed; OnLateFrame ages and moves the living,
 * drops the dead, then has Emit create what is owed. PaintProjected works out size and colour from
 * age at each painting, so neither is updated between frames.
 */
#include "engine/render/particle_system.h"

#include "engine/base/random.h"

namespace Vorn {
namespace {

constexpr size_t MOST_PARTICLES = 512;

float Pick(Range range) {
    return Random::Range(range.min, range.max);
}

float Signed(float limit) {
    return Random::Range(-limit, limit);
}

// On a canvas the cone is a fan in the screen's plane.
Vec3 PickDirection(const ParticleSettings& settings, bool flat) {
    const Vec3 middle = Normalized(settings.direction);
    const float spread = glm::radians(settings.spread);
    if (flat) return glm::angleAxis(Signed(spread), Vec3{0, 0, 1}) * middle;

    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them round the middle. A spread of 180 gives z from -1 to 1, the full sphere; 90
    // gives half of it.
    const float z = Random::Range(std::cos(spread), 1.0f);
    const float around = Signed(PI);
    const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
    return LookRotation(middle) * Vec3{radius * std::cos(around), radius * std::sin(around), z};
}

}  // namespace

// The parameter hides the member and is already moved from when the body runs, so the body has to
// read this->settings.
ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {
    if (!this->settings.sprite.empty()) sprite = LoadSprite(this->settings.sprite);
    additive = this->settings.additive;
}

void ParticleSystem::OnEnabled() {
    Effect::OnEnabled();
    if (settings.playsWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
    Effect::OnDisabled();
    Stop(true);
}

void ParticleSystem::Play() {
    // The burst waits for the end of the frame, when the caller has put the object in its place.
    emitting = true;
    playTime = 0;
    // Replaces any fraction left from an earlier run. A Stop before the next late frame cancels
    // the burst, as nothing is emitted while `emitting` is false.
    owed = static_cast<float>(settings.burst);
}

void ParticleSystem::Stop(bool clear) {
    emitting = false;
    if (clear) particles.clear();
}

void ParticleSystem::OnLateFrame(float dt) {
    for (Particle& particle : particles) {
        particle.age += dt;
        // The clamp keeps a long frame from reversing the motion: a drag of 5 over 0.3 s would
        // give a factor of -0.5, and gives 0.
        particle.velocity = (particle.velocity + settings.gravity * dt) * std::max(0.0f, 1 - settings.drag * dt);
        particle.offset += particle.velocity * dt;
        particle.angle += particle.spin * dt;
    }
    // Removal comes before emission, so the dead make room under the cap and new particles are
    // first painted at age 0.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    playTime += dt;
    owed += settings.rate * dt;
    // The fraction is carried over. At a rate of 20 and 0.016 s a frame, 0.32 is added each time:
    // the fourth frame reaches 1.28, emits one and keeps 0.28.
    const int count = FloorToInt(owed);
    owed -= static_cast<float>(count);
    if (count > 0) Emit(count);
    emitting = settings.rate > 0 && (settings.duration <= 0 || playTime < settings.duration);
}

void ParticleSystem::Emit(int count) {
    const int mostAlive = settings.burst + CeilToInt(settings.rate * settings.lifetime.max) + 1;
    particles.reserve(std::min(static_cast<size_t>(mostAlive), MOST_PARTICLES));
    const bool flat = IsOnCanvas();
    const Quat rotation = GetObject().Rotation();
    // Particles beyond the cap are dropped for good, since the caller has already taken them off
    // `owed`.
    for (; count > 0 && particles.size() < MOST_PARTICLES; --count) {
        particles.push_back({
            .origin = GetObject().Position(),
            .offset = rotation * Vec3{Signed(settings.area.x), Signed(settings.area.y), Signed(settings.area.z)},
            .velocity = rotation * PickDirection(settings, flat) * Pick(settings.speed),
            .age = 0,
            .lifetime = Pick(settings.lifetime),
            .size = Pick(settings.size),
            .angle = settings.spin > 0 ? Signed(PI) : 0,
            .spin = glm::radians(Signed(settings.spin)),
        });
    }
}

void ParticleSystem::PaintProjected(Painter& painter, const Projection& projection) {
    if (particles.empty()) return;
    const float scale = WorldScale();
    const Vec3 position = GetObject().Position();
    for (const Particle& particle : particles) {
        const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const auto [center, pixelsPerUnit] =
            projection((settings.followsObject ? position : particle.origin) + particle.offset * scale);
        const float growth = Lerp(1, settings.endScale, t * (2 - t));
        const Vec2 half = Vec2{1, settings.squash} * (particle.size * growth * scale * pixelsPerUnit / 2);
        // The squash acts on the screen's axes after the turn, so a spinning ring stays flattened
        // vertically.
        const Vec2 right = Vec2{std::cos(particle.angle), std::sin(particle.angle)} * half;
        const Vec2 up = Vec2{-std::sin(particle.angle), std::cos(particle.angle)} * half;

        // Colour changes slowly at first, while growth above starts fast: at half a life the
        // colour has gone 0.25 of the way and the size 0.75.
        Color color = Lerp(settings.startColor, settings.endColor, t * t);
        if (t < settings.fadeIn) color.a *= t / settings.fadeIn;
        painter.DrawQuad(sprite, {center - right - up, center + right - up, center + right + up, center - right + up},
                         color, color);
    }
}

}  // namespace Vorn
