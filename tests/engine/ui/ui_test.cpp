/*
 * Drives the UI as a player would, with taps, drags, keys and typed text, and checks what reacts
 * and where things end up. The fixture builds a canvas of 720 by 1280 units, and its buttons write
 * their names into `trace`, so a test compares the order of events with a list. Layout, scrolling
 * and transitions need time, so tests call `world.Run` before they look at the result. Rectangles
 * are given as x, y, width and height, with y pointing up.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/screen.h"
#include "tests/found.h"
#include "tests/pointer_gestures.h"

namespace Vorn {
namespace {

using namespace Gestures;
using testing::ElementsAre;

// A canvas whose units are the window's pixels.
struct UiTest : testing::Test {
    UiTest() {
        World::Get<Device>().screenSize = {720, 1280};
        canvas.Add<Canvas>();
    }

    static Object& Place(Object& parent, const Rect& rect, std::string name = "piece") {
        Object& object = parent.AddChild(std::move(name));
        // With the anchors together in the parent's lower left corner, the offsets are plain
        // coordinates within the parent.
        object.SetAnchors({Vec2{0}, Vec2{0}, Vec2{0}});
        object.SetOffsets(rect.Min(), rect.Max());
        return object;
    }

    Button& AddButton(Object& parent, const Rect& rect, const std::string& name) {
        auto& button = Place(parent, rect, name).Add<Button>();
        // The name is captured by value, since the listener outlives this call.
        button.onClick.Add(button, [this, name] { trace.push_back(name); });
        return button;
    }

    // Declared before `canvas`, whose initialiser creates an object, because members are
    // initialised in this order.
    World world;
    Object& canvas = Object::Create("Canvas");
    std::vector<std::string> trace;
};

TEST_F(UiTest, NeighboursShareNoPixel) {
    AddButton(canvas, {100, 100, 100, 100}, "left");
    AddButton(canvas, {200, 100, 100, 100}, "right");
    // A rectangle owns its lower edge but not its upper one: 100 and 199.5 hit "left", the shared
    // edge 200 hits "right" alone, and 99.5 and 300 hit nothing.
    for (const float x : {99.5f, 100.0f, 199.5f, 200.0f, 300.0f}) Tap(Vec2{x, 150});
    EXPECT_THAT(trace, ElementsAre("left", "left", "right"));
}

TEST_F(UiTest, OnlyWhatThePlayerCanSeeAndReachIsTapped) {
    Object& mask = Place(canvas, {0, 0, 100, 100});
    mask.Add<Mask>();
    AddButton(mask, {50, 0, 100, 100}, "clipped");
    AddButton(canvas, {200, 0, 100, 100}, "covered");
    Place(canvas, {200, 0, 100, 100}).Add<PointerTarget>();
    AddButton(canvas, {400, 0, 100, 100}, "behind a disabled one");
    AddButton(canvas, {400, 0, 100, 100}, "disabled").SetInteractable(false);
    AddButton(canvas, {600, 0, 100, 100}, "sorted to the front").GetObject().Add<Canvas>(1);
    AddButton(canvas, {600, 0, 100, 100}, "later");

    // In turn: inside the mask; on the button but outside the mask; on a target lying over the
    // button; on a disabled button, which still takes the tap from the one behind it; and on a
    // canvas of order 1, which beats a button added later.
    for (const float x : {75, 125, 250, 450, 650}) Tap(Vec2{x, 50});
    // A drag that starts on the "clipped" button and ends far above it adds no second click.
    Drag({75, 50}, {75, 500});
    EXPECT_THAT(trace, ElementsAre("clipped", "sorted to the front"));
}

TEST_F(UiTest, ALongPressIsNoClick) {
    auto& button = AddButton(canvas, {0, 0, 100, 100}, "click");
    button.onLongPress.Add(button, [&] { trace.emplace_back("long"); });
    Touch(PointerEvent::Phase::Down, {50, 50});
    // The second between down and up makes it a long press, and the release then gives no click.
    world.Run(1);
    Touch(PointerEvent::Phase::Up, {50, 50});
    EXPECT_THAT(trace, ElementsAre("long"));
}

TEST_F(UiTest, ARowSharesWhatItsFixedMembersLeave) {
    Object& row = Place(canvas, {0, 0, 500, 100});
    row.Add<StackGroup>(StackGroup::Row, 10).padding = Edges::All(20);
    const Object& fixed = Place(row, {0, 0, 140, 40});
    Place(row, {}).Add<LayoutElement>().flex = 1;
    // An inactive member takes neither width nor a gap.
    Place(row, {0, 0, 999, 999}).SetActive(false);
    Object& wide = Place(row, {});
    wide.Add<LayoutElement>().flex = 2;
    world.Run(0.02f);

    EXPECT_EQ(fixed.WorldRect(), (Rect{20, 30, 140, 40}));
    // The padding leaves 460 of the 500. Less 140 for the fixed member and two gaps of 10, 300 are
    // shared 1 to 2 as 100 and 200, so this one starts at 20 + 140 + 10 + 100 + 10 = 280.
    EXPECT_EQ(wide.WorldRect(), (Rect{280, 20, 200, 60}));
}

// A source with two kinds of cell, chosen by the parity of the index, so that recycling has to
// keep the kinds apart. `count` can be changed without the list being told.
struct Numbers : Component, IListSource {
    int GetNumberOfCells() override { return count; }
    float GetCellViewSize(int) override { return 100; }
    CellView& GetCellView(RecyclingList& list, int dataIndex) override {
        return list.GetCell<CellView>(dataIndex % 2 ? odd : even);
    }

    int count = 500;
    const Template even{"even", [](Object& cell) { cell.Add<CellView>(); }};
    // Copies the build step of `even`, so it has to be declared after it.
    const Template odd{"odd", even.build};
};

TEST_F(UiTest, AListHoldsOnlyTheCellsInViewToItsVeryEnds) {
    auto& list = RecyclingList::AddTo(Place(canvas, {0, 0, 300, 450}));
    auto& numbers = canvas.Add<Numbers>();
    const auto shown = [&] {
        // Two seconds let the list settle after a drag or a jump. The indices are sorted because
        // recycled cells need not stand in the order of their data.
        world.Run(2);
        std::vector<int> indices;
        for (const auto* cell : list.GetObject().GetAllInChildren<CellView>()) indices.push_back(cell->dataIndex);
        std::ranges::sort(indices);
        return indices;
    };

    list.SetSource(&numbers);
    Drag({150, 400}, {150, 100});
    EXPECT_THAT(shown(), ElementsAre(0, 1, 2, 3, 4)) << "it springs back from beyond the top";
    // Far past the end: the jump stops at the last cell, and the wheel cannot go beyond it either.
    // A view of 450 holds 4.5 cells of 100, so five are in view.
    list.JumpTo(9999);
    World::Get<Input>().Push(WheelEvent{{150, 200}, -5});
    EXPECT_THAT(shown(), ElementsAre(495, 496, 497, 498, 499));
    EXPECT_EQ(Found(list.ActiveCell(499), "the last cell").GetObject().WorldRect(), (Rect{0, 0, 300, 100}));
    EXPECT_LE(list.scrollView->content->Children().size(), 7U);

    numbers.count = 2;
    EXPECT_THAT(shown(), ElementsAre()) << "no cell is asked for that the source has lost";
    list.ReloadInPlace();
    EXPECT_THAT(shown(), ElementsAre(0, 1));
}

TEST_F(UiTest, AShortListSitsInTheMiddleOfItsView) {
    auto& list = RecyclingList::AddTo(Place(canvas, {0, 0, 300, 450}));
    auto& numbers = canvas.Add<Numbers>();
    numbers.count = 1;
    list.centresShortContent = true;
    list.padding = Edges::All(10);
    list.SetSource(&numbers);
    world.Run(2);
    // One cell and the padding take 120 of 450. Half of the remaining 330 is 165, and the lower
    // padding of 10 brings the cell to 175.
    EXPECT_EQ(Found(list.ActiveCell(0), "the first cell").GetObject().WorldRect(), (Rect{10, 175, 280, 100}));

    numbers.count = 5;
    list.Reload();
    world.Run(2);
    // Five cells and the padding need 520, more than the view, so nothing is centred: 450 - 10 -
    // 100 = 340.
    EXPECT_EQ(Found(list.ActiveCell(0), "the first cell").GetObject().WorldRect(), (Rect{10, 340, 280, 100}))
        << "a full view starts at its top";
}

TEST_F(UiTest, AFieldTakesComposedTextUpToItsLimit) {
    Object& object = Place(canvas, {0, 0, 300, 80});
    const Handle<Label> label = object.AddChild("text").Add<Label>();
    auto& field =
        Template{"field", [&](Object& root) { root.Add<InputField>().label = label; }}.Instantiate<InputField>(&object);
    field.GetObject().Fill();
    field.characterLimit = 3;
    Tap(object);
    // The flag marks text still being composed, which the next event replaces. "ab" and the final
    // "한" reach the limit of 3, so "x" is refused. The caret then steps left over "한", and
    // Backspace removes the "b".
    for (const TextEvent& typed : {TextEvent{"ab"}, {"ㅎ", true}, {"한", true}, {"한"}, {"x"}})
        World::Get<Input>().Push(typed);
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "a한");
}

struct ScreenTest : UiTest {
    Screen& AddScreen(const std::string& name, bool modal = false) {
        auto& screen = canvas.AddChild(name).Add<Screen>();
        screen.modal = modal;
        screen.showStarted.Add(screen, [this] { trace.emplace_back("show"); });
        screen.showEnded.Add(screen, [this] { trace.emplace_back("shown"); });
        screen.hideStarted.Add(screen, [this] { trace.emplace_back("hide"); });
        screen.hideEnded.Add(screen, [this] { trace.emplace_back("hidden"); });
        return screen;
    }
};

TEST_F(ScreenTest, ShowStartComesAfterTheCallerAndMayHideAgain) {
    Screen& screen = AddScreen("window");
    // Runs after the fixture's own listener, which is why "show" is recorded before "hide". As the
    // screen is hidden while it starts to show, "shown" does not occur.
    screen.showStarted.Add(screen, [&] { screen.Hide(); });
    screen.Show();
    EXPECT_TRUE(screen.IsRunning());
    trace.emplace_back("record");
    world.Run(1);
    EXPECT_THAT(trace, ElementsAre("record", "show", "hide", "hidden"));
}

TEST_F(ScreenTest, BackGoesToTheFrontWindowAndSkipsWhatIsClosedAlready) {
    auto& screens = World::Get<Screens>();
    Screen& quit = AddScreen("quit", true);
    Screen& closed = AddScreen("closed", true);
    Screen& open = AddScreen("open", true);
    Screen& stubborn = AddScreen("stubborn", true);
    screens.AddShowHistory(quit);
    for (Screen* screen : {&open, &closed}) {
        screen->Show();
        screens.AddHideHistory(*screen);
    }
    closed.Hide(true);
    // Modal and in front, but without an entry in the history: the first Escape stops at it and
    // leaves `open` alone.
    stubborn.Show();

    Press(Key::Escape);
    EXPECT_TRUE(open.IsVisible() && stubborn.IsVisible());
    stubborn.Hide(true);
    // The entry of `closed` is the newest, but that screen is hidden already, so this same press
    // goes on to hide `open`. The quit screen's turn comes with the next press.
    Press(Key::Escape);
    EXPECT_FALSE(open.IsVisible() || quit.IsVisible());
    Press(Key::Escape);
    EXPECT_TRUE(quit.IsVisible());
}

}  // namespace
}  // namespace Vorn
