/*
 * Checks how particles and trails begin and end, by stepping the world and then asking the
 * component or reading pixels of a drawn frame.
 */
#include "engine/render/particle_system.h"
#include "tests/engine/render/drawing_fixture.h"

namespace Vorn {
namespace {

using EffectTest = DrawingTest;

TEST_F(EffectTest, ABurstAppearsWhereItWasPutAndDiesOut) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    // Ten units on 100 pixels make 10 pixels a unit, so the burst at (3, 2) lies at (50 + 30, 50 +
    // 20) = (80, 70).
    camera.orthographicHeight = 10;
    camera.LookAt({0, 0, 10}, Vec3{0});
    auto& burst = Object::Create("Burst").Add<ParticleSystem>(ParticleSettings{.burst = 3, .lifetime = {0.5f, 0.5f}});
    burst.GetObject().SetPosition({3, 2, 0});
    EXPECT_TRUE(burst.IsAlive());

    world.Step(0.01f);
    const Pixels frame = Frame();
    EXPECT_EQ(RgbAt(frame, 80, 70), 0xFFFFFFU);
    EXPECT_EQ(RgbAt(frame, 50, 50), 0U);
    world.Run(0.6f);
    EXPECT_FALSE(burst.IsAlive());
}

TEST_F(EffectTest, AStreamLivesUntilItIsStopped) {
    auto& stream = Object::Create("Stream").Add<ParticleSystem>(ParticleSettings{.rate = 20, .lifetime = {1, 1}});
    world.Run(5);
    // At 20 a second, each living one second, births and deaths balance at 20.
    EXPECT_NEAR(static_cast<double>(stream.Count()), 20, 1);
    stream.Stop();
    // Stopping ends only the supply: the last particles live out their second, which the next run
    // outlasts.
    EXPECT_TRUE(stream.IsAlive());
    world.Run(1.1f);
    EXPECT_FALSE(stream.IsAlive());
}

TEST_F(EffectTest, AReusedTrailDoesNotReachBackToItsLastFlight) {
    Object& shot = Object::Create("Shot");
    const auto& trail = shot.Add<TrailRenderer>();
    world.Run(0.1f);
    shot.SetActive(false);
    shot.SetPosition({9, 0, 0});
    shot.SetActive(true);
    world.Run(0.1f);
    // A point near the origin would mean that the trail kept its old points while the shot was
    // inactive.
    EXPECT_THAT(trail.points, testing::ElementsAre(Vec3{9, 0, 0}));
}

}  // namespace
}  // namespace Vorn
