#pragma once

#include <cstdint>

#include "engine/scene/listed.h"

class b2Body;

namespace Vorn {

// A round body that slides on the ground plane and carries its object along. Bodies that share a layer push each other
// apart; the object's height and rotation play no part.
class RigidBody : public Component {
public:
    struct Shape {
        float radius = 0.5f;
        float mass = 1;  // 0 for a body that never moves.
        uint16_t layers = 1;
    };

    // The share of its speed that a sliding body loses in a second.
    static constexpr float DAMPING = 5;

    RigidBody() = default;
    explicit RigidBody(Shape shape) : shape(shape) {}

    const Shape& GetShape() const { return shape; }
    void SetShape(Shape value);
    void SetCollisionsEnabled(bool value);

    // Puts the body there at once. Overlaps are eased out over the next physics steps.
    void MoveTo(Vec3 position);
    void AddImpulse(Vec3 impulse);
    Vec3 Velocity() const;

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void RebuildFixture();
    void CarryObject();

    Shape shape;
    bool collides = true;
    b2Body* body = nullptr;  // Only while running.
};

// Keeps the centres of all bodies inside a rectangle of the ground, whose y is the world's z.
class Fence : public Listed<Fence> {
public:
    explicit Fence(Rect area) : area(area) {}

    Rect area;
};

}  // namespace Vorn
