/*
 * Places bodies in a fresh world, lets it run and checks how far along x they got, by collisions
 * in one test and impulses in the other.
 */
#include "engine/physics/rigid_body.h"

#include <gtest/gtest.h>

namespace Vorn {
namespace {

RigidBody& AddBody(Vec3 position, RigidBody::Shape shape = {}) {
    Object& object = Object::Create("Body");
    object.SetPosition(position);
    return object.Add<RigidBody>(shape);
}

float XOf(const RigidBody& body) {
    return body.GetObject().Position().x;
}

TEST(RigidBody, OnlyCollidingBodiesOfOneLayerPushEachOtherApart) {
    World world;
    // Without mass the pillar can't be pushed, so the walker alone makes the whole way from 0.2 to
    // 1.
    auto& pillar = AddBody({0, 0, 0}, {.mass = 0});
    auto& walker = AddBody({0.2f, 0, 0});
    auto& flyer = AddBody({0.3f, 0, 0}, {.layers = 2});
    auto& ghost = AddBody({-0.2f, 0, 0});
    ghost.SetCollisionsEnabled(false);
    world.Run(1);

    EXPECT_EQ(XOf(pillar), 0);
    EXPECT_NEAR(XOf(walker), 1, 0.02);
    // Compared exactly, as nothing may have touched these two, though they started within the
    // walker's reach.
    EXPECT_EQ(XOf(flyer), 0.3f);
    EXPECT_EQ(XOf(ghost), -0.2f);
}

TEST(RigidBody, AnImpulseSlidesItByItsMassUntilTheFence) {
    World world;
    Object::Create("Fence").Add<Fence>(Rect{-3, -9, 6, 18});
    auto& heavy = AddBody({0, 0, 0}, {.mass = 2});
    auto& light = AddBody({0, 0, 4}, {.mass = 0.25f});
    for (RigidBody* body : {&heavy, &light}) body->AddImpulse({10, 0, 0});
    world.Run(3);

    // The impulse gives a speed of 10 / 2 = 5, which damping uses up over a distance of 5 /
    // DAMPING. The light body starts at 40 and is stopped by the fence's edge at -3 + 6 = 3.
    EXPECT_NEAR(XOf(heavy), 10 / 2 / RigidBody::DAMPING, 0.01);
    EXPECT_EQ(XOf(light), 3);
}

}  // namespace
}  // namespace Vorn
