/*
 * Moves game objects as circles in a Box2D world laid over the ground: x stays x, z becomes
 * Box2D's y, and height plays no part. OnEnabled creates the body and OnDisabled destroys it; in
 * between, each physics step advances the world and has every dynamic body carry its object along.
 * Shape and collision settings made without a body are kept for the fixture that OnEnabled builds.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

namespace Vorn {
namespace {

constexpr float MIN_RADIUS = 0.01f;
constexpr float MAX_RADIUS = 100;

b2Vec2 OnGround(Vec3 vector) {
    return {vector.x, vector.z};
}

}  // namespace

class Physics : public System {
public:
    b2World world{b2Vec2_zero};

private:
    static constexpr int VELOCITY_ITERATIONS = 2;
    static constexpr int POSITION_ITERATIONS = 2;

    void OnPhysicsStep(float dt) override {
        world.SetContinuousPhysics(false);
        world.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_dynamicBody)
                // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as an integer.
                reinterpret_cast<RigidBody*>(body->GetUserData().pointer)->CarryObject();
        }
    }
};

void RigidBody::SetShape(Shape value) {
    shape = value;
    if (body) RebuildFixture();
}

void RigidBody::SetCollisionsEnabled(bool value) {
    if (std::exchange(collides, value) != value && body) RebuildFixture();
}

void RigidBody::MoveTo(Vec3 position) {
    // Refuses NaN and infinity, which would spread through the simulation.
    if (!OnGround(position).IsValid()) return;
    GetObject().SetPosition(position);
    if (body) body->SetTransform(OnGround(position), 0);
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (body && OnGround(impulse).IsValid()) body->ApplyLinearImpulseToCenter(OnGround(impulse), true);
}

Vec3 RigidBody::Velocity() const {
    return body ? Vec3{body->GetLinearVelocity().x, 0, body->GetLinearVelocity().y} : Vec3{0};
}

void RigidBody::OnEnabled() {
    b2BodyDef definition;
    definition.position = OnGround(GetObject().Position());
    definition.linearDamping = DAMPING;
    definition.fixedRotation = true;
    definition.allowSleep = false;
    // The physics step follows this pointer back, so the body must not outlive its RigidBody.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = World::Get<Physics>().world.CreateBody(&definition);
    RebuildFixture();
}

void RigidBody::OnDisabled() {
    if (body) body->GetWorld()->DestroyBody(std::exchange(body, nullptr));
}

void RigidBody::RebuildFixture() {
    if (body->GetFixtureList()) body->DestroyFixture(body->GetFixtureList());
    body->SetType(shape.mass > 0 ? b2_dynamicBody : b2_staticBody);

    b2CircleShape circle;
    // A NaN radius fails the comparison and becomes the minimum too.
    circle.m_radius = shape.radius > MIN_RADIUS ? std::min(shape.radius, MAX_RADIUS) : MIN_RADIUS;
    b2FixtureDef definition;
    definition.shape = &circle;
    definition.friction = 0;
    // Box2D derives mass from density times area. Mass 2 at radius 0.5 gives 2 / 0.785 = 2.55, and
    // the clamped radius is used so that the mass comes out as given.
    definition.density = shape.mass > 0 ? shape.mass / (PI * circle.m_radius * circle.m_radius) : 0;
    // With no bits set the body collides with nothing, yet still moves.
    definition.filter.categoryBits = definition.filter.maskBits = collides ? shape.layers : 0;
    body->CreateFixture(&definition);
}

void RigidBody::CarryObject() {
    const Vec2 free{body->GetPosition().x, body->GetPosition().y};
    Vec2 place = free;
    // Each fence clamps the result of the one before: x = 12 in an area from 0 to 10 becomes 10.
    // Where fences do not overlap, the last one wins.
    for (const Fence* fence : Fence::Running()) place = glm::clamp(place, fence->area.Min(), fence->area.Max());
    // The body is put back as well, or the next step would start from outside the fence.
    if (place != free) body->SetTransform({place.x, place.y}, 0);
    GetObject().SetPosition({place.x, GetObject().Position().y, place.y});
}

}  // namespace Vorn
