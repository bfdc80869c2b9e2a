/*
 * Runs the frame's managers together in a world with small scenes: scene changes behind a curtain,
 * popups and the back key, toasts, pictures, pools and developer objects. The fixture registers
 * the scenes and the start-up list and then starts `GameMgr`; tests go to a scene with `GoTo` and
 * act through the managers or by tapping. Closing, loading and fading take frames, so the world
 * runs between an action and its check. At its end each test also has to have left the logger
 * without faults.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "frame/app.h"
#include "frame/dev_markers.h"
#include "frame/extensions.h"
#include "frame/game_mgr.h"
#include "frame/global.h"
#include "frame/gui_mgr.h"
#include "frame/pool_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/ui/frame_layouts.h"
#include "frame/ui/popups.h"
#include "frame/ui/small_widgets.h"
#include "tests/found.h"
#include "tests/pointer_gestures.h"

namespace Vorn {

// Bound to its scene: `Instance` gives the one on "Root" in "Hall", and in a scene without one it
// gives an object named after that scene.
struct Hall : SceneObject<Hall> {};
// Kept across scenes. Once its object is destroyed, `Instance` gives null and makes no new one.
struct Steward : Singleton<Steward> {};

namespace {

using namespace Gestures;

struct FrameTest : testing::Test {
    FrameTest() {
        World::Get<Logger>().enabled = false;
        RegisterFrame();
        scenes.Register("Hall", [](Layout scene) {
            scene.Box("Root").Add<Hall>();
            const Layout canvas = scene.Canvas(Global::MASTER_CANVAS);
            BuildQuitDialog(canvas);
            // The window that a display record of type `Promotion` is shown in; the other types
            // tested have none here.
            canvas.Window("PromotionWindow", std::nullopt).Add<DisplayHandler>();
        });
        for (const char* name : {"Yard", "Gate"}) scenes.Register(name, [](Object&) {});
        World::Get<StartUp>() = {{Knock<Steward>}, {{"Hall", Knock<Hall>}}};
        Knock<GameMgr>();
    }
    // The body of a destructor runs before the members are destroyed, so the world can still be
    // asked for its logger.
    ~FrameTest() override { EXPECT_THAT(World::Get<Logger>().faults, testing::IsEmpty()); }

    void GoTo(const char* scene) {
        SceneMgr::Instance()->ChangeScene(scene);
        // A switch takes about 13 + 2 + 18 = 33 frames, a little over half a second, so one second
        // sees it through.
        world.Run(1);
    }

    template <class Condition>
    int FramesUntil(Condition condition) {
        int frames = 0;
        // Stops after 600 frames, ten seconds, so that a condition that does not come true fails
        // the test and does not hang it. The condition is tested before the first frame, so one
        // that holds already gives 0.
        for (; !condition() && frames < 600; ++frames) world.Run(1.0f / 60);
        return frames;
    }

    World world;
    Scenes& scenes = World::Get<Scenes>();
};

TEST_F(FrameTest, AManagerOutlivesScenesAndARootDoesNot) {
    const Handle<Steward> steward = Steward::Instance();
    GoTo("Hall");
    EXPECT_TRUE(Hall::IsActive() && Hall::IsActiveScene());
    EXPECT_EQ(Hall::Instance()->GetObject().name, "Root");

    GoTo("Yard");
    EXPECT_FALSE(Hall::IsActive());
    EXPECT_EQ(Hall::Instance()->GetObject().name, "(SceneObject) Yard");
    EXPECT_EQ(steward->GetObject().name, "(Singleton) Steward");

    steward->GetObject().Destroy();
    world.Run(0.1f);
    EXPECT_EQ(Steward::Instance(), nullptr);
}

TEST_F(FrameTest, TheSceneChangesWhileTheCurtainIsDown) {
    auto& manager = *SceneMgr::Instance();
    int activations = 0;
    manager.OnChangedCallback.Add(manager, [&] { ++activations; });
    manager.ChangeScene("Hall");
    // Ignored, because the switch to "Hall" is still under way.
    manager.ChangeScene("Yard");

    // The curtain takes 12 frames, 0.2 seconds, each way. The scene becomes active between the
    // two, once loading is complete.
    EXPECT_EQ(FramesUntil([&] { return manager.IsLoadingCompleted(); }), 1 + 12);
    EXPECT_EQ(FramesUntil([&] { return scenes.ActiveName() == "Hall"; }), 2);
    EXPECT_EQ(FramesUntil([&] { return manager.IsLoaded(); }), 6 + 12);
    GoTo("Yard");
    // Two switches have been made, yet the callback ran for the first one only: it has to be added
    // anew for each.
    EXPECT_EQ(activations, 1);
}

TEST_F(FrameTest, ALogoutDuringASwitchStillArrives) {
    auto& manager = *SceneMgr::Instance();
    manager.ChangeScene("Yard", false);
    world.Run(1);
    manager.ChangeSceneWithoutFail("Gate");
    // Another scene is loaded while the switch is running, and "Gate" still becomes the active
    // one.
    scenes.Load("Hall", LoadMode::Additive);
    world.Run(1);
    EXPECT_EQ(scenes.ActiveName(), "Gate");

    manager.ChangeScene("Yard");
    // Where a plain `ChangeScene` would be dropped during a switch, this request is kept and
    // carried out. Two seconds leave time for both.
    manager.ChangeSceneWithoutFail("Hall");
    world.Run(2);
    EXPECT_EQ(scenes.ActiveName(), "Hall");
    EXPECT_TRUE(manager.IsLoaded());
}

TEST_F(FrameTest, BackLeavesPopupsToTheirButtonsAndThenOpensAndClosesTheQuitDialog) {
    GoTo("Hall");
    Extensions::AddShowHistory(Found(GuiMgr::GetElement("QuitDialog"), "the quit dialog"));
    std::string answers;
    GuiMgr::ShowOkPopup("", "", {scenes, [&] { answers += "at once, "; }});
    // Held by handles, which turn false when a popup is destroyed; a plain pointer could not tell.
    const Handle<Popup> ok = GuiMgr::ShowOkPopup("A message", "", {scenes, [&] { answers += "ok"; }});
    const Handle<Popup> question = OkCancelPopup::Open("", "", "", "", {scenes, [&] { answers += "yes, "; }},
                                                       {scenes, [&] { answers += "no, "; }});
    world.Run(1);
    // Back does not answer a popup. Neither callback runs, both popups stay open, and the quit
    // dialog is not reached.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_EQ(answers, "at once, ");
    EXPECT_TRUE(ok && question);
    EXPECT_FALSE(GuiMgr::IsShown("QuitDialog")) << "the history waits behind the popups";

    // The question was opened last and lies in front, so it has to be answered before the message
    // can be tapped.
    Tap(Found(question->GetObject().Get<OkCancelPopup>(), "the question").cancelButton->GetObject());
    world.Run(1);
    Tap(Found(ok->GetObject().Get<OkTxtPopup>(), "the message").okButton->GetObject());
    world.Run(1);
    EXPECT_EQ(answers, "at once, no, ok");
    // With the popups gone, back opens the dialog, closes it and opens it again, which leaves it
    // open for the tap on its button.
    for (const bool shown : {true, false, true}) {
        Press(Key::Escape);
        EXPECT_EQ(GuiMgr::IsShown("QuitDialog"), shown);
    }
    Tap(Found(scenes.Find("quitButton"), "quitButton"));
    EXPECT_TRUE(World::Get<Device>().IsQuitRequested());
}

// The window of a popup shows only while no other popup stands in front of it.
TEST_F(FrameTest, APopupHidesTheWindowsOfThoseBeneathUntilItGoes) {
    GoTo("Hall");
    const auto shown = [](Popup* popup) {
        const auto* group = popup->body->Get<CanvasGroup>();
        // A body without a `CanvasGroup` has nothing to hide it, so it counts as shown.
        return !group || group->alpha > 0;
    };
    Popup* first = GuiMgr::ShowOkPopup("First");
    Popup* second = GuiMgr::ShowOkPopup("Second");
    const Handle<Popup> third = OkCancelPopup::Open("", "Third", "", "", nullptr, nullptr);
    world.Run(1);
    EXPECT_FALSE(shown(first) || shown(second));
    EXPECT_TRUE(shown(third));

    // Closing the third popup brings back the one directly beneath it; the first has to wait until
    // the second goes as well.
    Tap(Found(third->GetObject().Get<OkCancelPopup>(), "the third popup").cancelButton->GetObject());
    world.Run(1);
    EXPECT_FALSE(third);
    EXPECT_FALSE(shown(first));
    EXPECT_TRUE(shown(second));
    Tap(Found(second->GetObject().Get<OkTxtPopup>(), "the second popup").okButton->GetObject());
    world.Run(1);
    EXPECT_TRUE(shown(first));
}

TEST_F(FrameTest, ADisplayRecordWithoutItsWindowIsHandledAtOnce) {
    GoTo("Hall");
    using enum DisplayInfo::DisplayType;
    std::vector<DisplayInfo::DisplayType> handled;
    for (const auto type : {Invalid, Slot, Promotion, static_cast<DisplayInfo::DisplayType>(9)})
        GuiMgr::ShowDisplay(DisplayInfo{.Type = type}, {scenes, [&handled, type] { handled.push_back(type); }});
    EXPECT_THAT(handled, testing::ElementsAre(Invalid, Slot, static_cast<DisplayInfo::DisplayType>(9)));

    auto* window = GuiMgr::GetElement<DisplayHandler>("PromotionWindow");
    ASSERT_TRUE(window && GuiMgr::IsShown("PromotionWindow"));
    EXPECT_EQ(window->DisplayInfo()->Type, Promotion);
    window->Handled();
    window->Handled();
    EXPECT_EQ(handled.back(), Promotion);
    EXPECT_EQ(handled.size(), 4U) << "the callback runs once";
}

TEST_F(FrameTest, ANewToastReplacesTheOldAndKeepsItsOwnTime) {
    GuiMgr::Instance()->NotifyText("first");
    world.Run(0.5f);
    GuiMgr::Instance()->NotifyText("second", 2);
    // Two seconds after the first toast and 1.5 after the second, which was given 2. The end of
    // the first one's time must not take the second away.
    world.Run(1.5f);
    const auto toasts = scenes.FindAll<Popup>();
    ASSERT_EQ(toasts.size(), 1U);
    EXPECT_EQ(toasts[0]->messageLabel->Text(), "second");
    world.Run(1);
    EXPECT_THAT(scenes.FindAll<Popup>(), testing::IsEmpty());
}

TEST_F(FrameTest, TheNewestPictureWinsAndWaitsForItsOwner) {
    Object& owner = Object::Create("owner");
    auto& image = owner.Add<Image>();
    owner.SetActive(false);
    AsyncLoader::Load(owner, image, "UI/icon/ico_key");
    // Replaces the request for the key. While the owner is inactive no picture is set; the star
    // arrives after it has been activated.
    AsyncLoader::Load(owner, image, "UI/icon/ico_star");
    world.Run(0.1f);
    EXPECT_FALSE(image.sprite);
    owner.SetActive(true);
    world.Run(0.1f);
    EXPECT_EQ(Found(image.sprite.get(), "the picture").name, "UI/icon/ico_star");

    // A name with ".." in it yields no picture, and the image is disabled so that it does not go
    // on showing the star.
    AsyncLoader::Load(owner, image, "UI/icon/../icon/ico_key");
    world.Run(0.1f);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(FrameTest, OnlyThePersistentPoolsOutliveABattle) {
    // Three lifetimes are compared: "Battle" is persistent, "Unit" lasts until the preload pools
    // are destroyed, and "Local" goes with the change of scene.
    PoolMgr::CreatePreloadPool("Battle", true);
    PoolMgr::CreatePreloadPool("Unit", false);
    PoolMgr::GetPool("Local");
    GoTo("Yard");
    EXPECT_TRUE(PoolMgr::HasPool("Unit") && !PoolMgr::HasPool("Local"));
    PoolMgr::DestroyPreloadPools();
    EXPECT_TRUE(PoolMgr::HasPool("Battle") && !PoolMgr::HasPool("Unit"));
}

TEST_F(FrameTest, DeveloperObjectsShowOnlyWhereTheyBelong) {
    scenes.Register("Map", [](Object& scene) {
        scene.Add<DevMap>();
        scene.AddChild("Marker").tag = DevMap::TAG;
    });
    // True when no tagged object is found, so a false result means that the marker is there.
    const auto marker = [this] { return scenes.FindTagged(DevMap::TAG).empty(); };
    GoTo("Map");
    EXPECT_FALSE(marker()) << "a map on its own keeps what is there to work on it";
    GoTo("Hall");
    scenes.Load("Map", LoadMode::Additive);
    world.Run(1);
    EXPECT_TRUE(marker()) << "beside the arena it is hidden";

    for (const bool dev : {false, true}) {
        // Set before `Dev` is added, since the result is checked without running the world. `test`
        // alone does not keep the object active.
        World::Get<BuildSettings>() = {.dev = dev, .test = true};
        Object& plain = Hall::Instance()->GetObject().AddChild("Plain");
        plain.Add<Dev>();
        EXPECT_EQ(plain.IsActive(), dev);
    }
}

}  // namespace
}  // namespace Vorn
