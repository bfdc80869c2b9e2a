/*
 * Checks when the hooks, routines, delays and listeners of an object run and when they stop. The
 * fixture ties one of each kind of work to an owner, and the tests then destroy, pool or keep that
 * owner and compare a shared count. Hooks and scene changes are compared as a trace of words, in
 * order. Time passes only when a test steps or runs the world.
 */
#include <gmock/gmock.h>

#include "engine/scene/routine.h"
#include "engine/scene/spawn_pool.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
public:
    // Keeps a reference, so the trace has to outlive the object, whose last hook still writes to
    // it.
    explicit Probe(Trace& trace) : trace(trace) {}

private:
    void Note(const std::string& hook) { trace.push_back(GetObject().name + " " + hook); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame(float) override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Trace& trace;
};

Routine CountLater(int& count) {
    co_await Seconds{0.1f};
    ++count;
}

// Waits for one routine inside another, so it ends after about 0.2 seconds and adds 2.
Routine CountTwice(int& count) {
    co_await CountLater(count);
    co_await CountLater(count);
}

struct LifetimeTest : testing::Test {
    // Adds up to 4 when nothing is cut short: 2 from the routine, 1 from the delay and 1 for a
    // firing of the event.
    void StartAllKindsOfWork(Object& owner) {
        StartRoutine(owner, CountTwice(count));
        Delay(owner, 0.1f, [this] { ++count; });
        event.Add(owner, [this] { ++count; });
    }

    int CountAfterASecond() {
        world.Run(1);
        event.Fire();
        return count;
    }

    Trace trace;
    int count = 0;
    Event<> event;
    // Declared last and so destroyed first, while the trace, the count and the event that its
    // objects use still exist.
    World world;
};

TEST_F(LifetimeTest, HooksWaitUntilTheTemplateIsBuiltWhole) {
    const Template pair{"UI/a", [&](Object& root) {
                            root.Add<Probe>(trace);
                            // Inactive from the start, so it is created and destroyed but has no
                            // enabled, first, frame or disabled entry.
                            root.AddChild("b").Add<Probe>(trace).GetObject().SetActive(false);
                            trace.emplace_back("built");
                        }};
    const Handle<Object> object = pair.Instantiate();
    world.Step(0.01f);
    object->Destroy();
    EXPECT_TRUE(object) << "the handler that destroyed it may still use it";
    world.Step(0.01f);

    EXPECT_FALSE(object);
    EXPECT_THAT(trace, ElementsAre("built", "a created", "b created", "a enabled", "a first", "a frame", "a disabled",
                                   "a destroyed", "b destroyed"));
}

TEST_F(LifetimeTest, WorkRunsWhileItsOwnerLives) {
    StartAllKindsOfWork(Object::Create("owner"));
    EXPECT_EQ(CountAfterASecond(), 4);
}

TEST_F(LifetimeTest, WorkEndsWithItsOwnersParent) {
    Object& parent = Object::Create("parent");
    StartAllKindsOfWork(parent.AddChild("owner"));
    parent.Destroy();
    // Fired before the world takes another step: the listener has to be silent from the moment the
    // parent is destroyed.
    event.Fire();
    EXPECT_EQ(CountAfterASecond(), 0);
}

TEST_F(LifetimeTest, APooledOwnerComesBackWithOnlyTheWiringOfItsTemplate) {
    int wired = 0;
    const Template recipe{"unit", [&](Object& object) { event.Add(object, [&] { ++wired; }); }};
    auto& pool = SpawnPool::Create("Pool");
    Object& first = pool.Spawn(recipe);
    StartAllKindsOfWork(first);
    pool.Despawn(first);
    pool.Despawn(first);

    EXPECT_EQ(&pool.Spawn(recipe), &first);
    EXPECT_NE(&pool.Spawn(recipe), &first) << "the second despawn must not have stocked it twice";
    EXPECT_EQ(CountAfterASecond(), 0);
    // One firing reaches the listener of each of the two spawned objects once. A 3 would mean that
    // reuse had wired the first one twice, a 1 that it had lost its wiring.
    EXPECT_EQ(wired, 2);
}

TEST_F(LifetimeTest, AThrowingListenerCostsTheOthersNothing) {
    World::Get<Logger>().enabled = false;
    Object& owner = Object::Create("owner");
    event.Add(owner, [] { throw std::runtime_error("broken"); });
    event.Add(owner, [&] { event.Add(owner, [&] { count += 10; }); });
    event.Add(owner, [&] { ++count; });
    event.Fire();

    // The listener added during the firing has to wait for the next one, or the count would be 11.
    EXPECT_EQ(count, 1);
    // Switching the logger off doesn't keep it from collecting faults.
    EXPECT_THAT(World::Get<Logger>().faults, ElementsAre("broken"));
}

TEST_F(LifetimeTest, AnAdditiveLoadJoinsTheHeldScene) {
    auto& scenes = World::Get<Scenes>();
    for (const char* name : {"Loading", "Arena", "Map"})
        scenes.Register(name, [](Object& root) { root.AddChild("in " + root.name); });
    scenes.unloaded.Add(scenes, [&](const std::string& name) { trace.push_back("-" + name); });
    scenes.loaded.Add(scenes, [&](const std::string& name, LoadMode) { trace.push_back("+" + name); });
    Object::Create("kept").KeepAcrossScenes();

    scenes.Load("Loading");
    // Held, the arena doesn't replace the active scene, even after a second. The additive load
    // then lets it in first, which unloads \"Loading\", and the map joins it.
    scenes.LoadHeld("Arena");
    world.Run(1);
    EXPECT_EQ(scenes.ActiveName(), "Loading");
    scenes.Load("Map", LoadMode::Additive);
    world.Run(1);

    EXPECT_THAT(trace, ElementsAre("+Loading", "-Loading", "+Arena", "+Map"));
    EXPECT_EQ(scenes.ActiveName(), "Arena");
    EXPECT_TRUE(scenes.Find("kept") && scenes.Find("in Map") && !scenes.Find("in Loading"));
}

TEST_F(LifetimeTest, AnchoredRectanglesFollowTheirParent) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.Fill({10, 20, 30, 40});
    // Asked for before the parent changes, so a rectangle remembered from here would fail the
    // check below.
    child.WorldRect();
    parent.SetSize({200, 100});
    parent.SetLocalScale(2);
    // The parent covers -200 to 200 and -100 to 100. The margins double with the scale: 20 at the
    // left, 40 at the bottom, 60 at the right and 80 at the top, which leaves 320 by 80.
    EXPECT_EQ(child.WorldRect(), (Rect{-180, -60, 320, 80}));

    // Given in world space, so the parent's scale must not show in the answer.
    child.SetPosition({50, 60, 0});
    EXPECT_EQ(child.Position(), (Vec3{50, 60, 0}));
}

}  // namespace
}  // namespace Vorn
