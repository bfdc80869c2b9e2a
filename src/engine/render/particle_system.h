#pragma once

#include "engine/render/effect.h"

namespace Vorn {

struct Range {
    float min, max;
};

struct ParticleSettings {
    std::string sprite;
    int burst = 0;       // Emitted at once on Play.
    float rate = 0;      // Emitted a second, for `duration`.
    float duration = 0;  // 0 with a rate: until it is stopped.
    Range lifetime{0.5f, 0.5f};
    Range size{1, 1};
    float endScale = 1;  // What the size has been multiplied by at the end of a life.
    Range speed{0, 0};
    Vec3 direction{0, 1, 0};
    float spread = 180;  // The largest angle from the direction, in degrees.
    Vec3 area{0};        // Half the size of the box that they start in.
    Vec3 gravity{0};
    float drag = 0;
    float spin = 0;    // The most degrees a second; those that spin also start turned at random.
    float squash = 1;  // Height over width: a ring on the ground is seen flattened.
    Color startColor;
    Color endColor = Color{}.WithAlpha(0);
    float fadeIn = 0;  // The share of its life in which one fades in.
    bool additive = false;
    bool followsObject = false;  // Otherwise they stay behind when the object moves.
    bool playsWhenEnabled = true;
};

class ParticleSystem : public Effect {
public:
    explicit ParticleSystem(ParticleSettings settings);

    ParticleSettings settings;
    Sprite sprite;

    void Play();
    // Stops emitting; with `clear` the particles go too.
    void Stop(bool clear = false);
    bool IsAlive() const { return emitting || !particles.empty(); }
    size_t Count() const { return particles.size(); }
    bool IsBlank() const override { return particles.empty(); }

private:
    struct Particle {
        Vec3 origin;  // The object's position when it was emitted.
        Vec3 offset;
        Vec3 velocity;
        float age, lifetime, size, angle, spin;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame(float dt) override;
    void PaintProjected(Painter& painter, const Projection& projection) override;
    void Emit(int count);

    std::vector<Particle> particles;
    float playTime = 0;
    float owed = 0;
    bool emitting = false;
};

}  // namespace Vorn
