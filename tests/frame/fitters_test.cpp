/*
 * Checks small components that set anchors, cell sizes, activity or texture offsets by themselves.
 * Each test builds an object, adds the component, lets the world run and reads what the component
 * has written. The world has to run first, as the results are looked for only after its updates.
 */
#include "frame/ui/fitters.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "frame/effects/effect_scripts.h"
#include "frame/effects/scene_scripts.h"

namespace Vorn {
namespace {

struct Fitters : testing::Test {
    Fitters() { World::Get<Logger>().enabled = false; }

    World world;
    Scenes& scenes = World::Get<Scenes>();
};

TEST_F(Fitters, TheSafeAreaLeavesOutTheNotchAndTheBar) {
    auto& device = World::Get<Device>();
    device.screenSize = {1080, 2340};
    device.unsafeEdges = {.bottom = 102, .top = 102};
    Object& object = Object::Create("Safe");
    object.Add<SafeAreaScaler>();
    world.Run(0.1f);
    // 102 of 2340 pixels are 0.0436 of the height, taken off at the bottom and at the top. The
    // sides have no unsafe edge and stay at 0 and 1.
    EXPECT_NEAR(object.GetAnchors().min.y, 0.0436f, 1e-4f);
    EXPECT_NEAR(object.GetAnchors().max.y, 0.9564f, 1e-4f);
    EXPECT_EQ(object.GetAnchors().min.x, 0);
    EXPECT_EQ(object.GetAnchors().max.x, 1);
}

TEST_F(Fitters, GridCellsShareTheRectangleLessItsPadding) {
    struct Case {
        unsigned rows, columns;
        Edges padding;
        Vec2 cell;
    };
    // With a padding of 30 the cells get (300 - 60) / 3 = 80 by (200 - 60) / 2 = 70. A padding of
    // 400 exceeds the rectangle, and the cells become zero, not negative.
    for (const auto& [rows, columns, padding, cell] :
         {Case{2, 3, {}, {100, 100}}, Case{2, 3, Edges::All(30), {80, 70}}, Case{1, 2, Edges::All(400), {0, 0}}}) {
        Object& object = Object::Create("Grid");
        object.SetSize({300, 200});
        auto& grid = object.Add<GridGroup>();
        grid.padding = padding;
        auto& filter = object.Add<GridLayoutFilter>();
        filter.Row = rows;
        filter.Column = columns;
        world.Run(0.1f);
        EXPECT_EQ(grid.cellSize, cell) << rows << " x " << columns;
    }
}

TEST_F(Fitters, EffectScriptsTidyUpAsTheirScenesStart) {
    scenes.Register("Field", [](Object& scene) {
        scene.AddChild("Loose").Add<FxAutoDestroy>();
        scene.AddChild("OnlyAlone").Add<Disabler>();
    });
    scenes.Load("Field");
    world.Run(0.1f);
    EXPECT_FALSE(scenes.Find("Loose")) << "an effect without particles goes at once";
    EXPECT_TRUE(scenes.Find("OnlyAlone"));

    scenes.Load("Field", LoadMode::Additive);
    world.Run(0.1f);
    // `FindAll` counts just one of the two copies, as the other is no longer active.
    EXPECT_EQ(scenes.FindAll<Disabler>().size(), 1U) << "the added scene's copy is switched off";
}

TEST_F(Fitters, AScrolledTextureCyclesEveryFiveSeconds) {
    Object& object = Object::Create("Clouds");
    auto& image = object.Add<Image>();
    auto& scroller = object.Add<TextureOffsetScroller>();
    scroller.isHorizontalScroll = true;
    world.Run(2.5f);
    // Half of a five-second cycle, with a negative sign for the horizontal direction. Five seconds
    // later the offset has wrapped round to the same value.
    EXPECT_NEAR(image.textureOffset.x, -0.5f, 0.01f);
    world.Run(5);
    EXPECT_NEAR(image.textureOffset.x, -0.5f, 0.01f);
    scroller.isVerticalScroll = true;
    world.Run(1);
    EXPECT_EQ(image.textureOffset.x, 0) << "the vertical scroll wins";
    // After 8.5 seconds in all, 1.7 cycles have passed; the whole one is dropped, and the vertical
    // direction counts upwards.
    EXPECT_NEAR(image.textureOffset.y, 0.7f, 0.01f);
}

}  // namespace
}  // namespace Vorn
