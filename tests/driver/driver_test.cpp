/*
 * Drives a small scene through command lines and checks the answers, the recorded clicks and the
 * clock. Build lays out the scene, whose buttons append their label to clicks, so a test can tell
 * which taps really landed. Ask runs one line and parses its JSON, and ErrorOf picks out the
 * error.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "frame/kit/layout.h"
#include "tests/drive/commands.h"

namespace Vorn::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public testing::Test {
protected:
    Piece<Button> AddButton(Layout parent, const std::string& name, const std::string& text) {
        auto button = parent.Button(name, Tone::Confirm).Height(90);
        button.Text("Caption")->SetText(text);
        button->onClick.Add(*button, [this, text] { clicks.push_back(text); });
        return button;
    }

    void Build(Layout ui) {
        auto canvas = ui.Canvas("Canvas");
        auto column = canvas.Column();
        auto opener = AddButton(column, "open", "Open it");
        AddButton(column, "off", "Off")->SetInteractable(false);
        AddButton(column, "hidden", "Hidden").Hidden();
        AddButton(column, "quitButton", "Quit");
        column.Input("name", Term{"Absent"}).Height(80);
        auto list = column.Scroll("List").Flex();
        for (int row = 1; row <= 30; ++row) AddButton(list, "row", fmt::format("Row {}", row));

        auto dialog = canvas.Window("Dialog", std::nullopt);
        auto broken = AddButton(dialog, "broken", "Broken");
        opener->onClick.Add(*dialog, [dialog] { dialog->Show(); });
        broken->onClick.Add(*broken, [this] {
            if (faulty) throw std::logic_error("a bug");
        });
    }

    nlohmann::json Ask(const std::string& line) { return nlohmann::json::parse(Execute(driver, line).json); }
    std::string ErrorOf(const std::string& line) { return Ask(line).value("error", "no error"); }

    std::vector<std::string> clicks;
    bool faulty = false;
    // Declared last, so that it is built after clicks and faulty, which the scene's handlers use,
    // and destroyed before them.
    Driver driver{{.start = [this] { Template{"Toy", [this](Object& root) { Build(root); }}.Instantiate(); }}};
};

TEST_F(DriverTest, TapsOnlyWhatAPlayerCould) {
    EXPECT_THAT(ErrorOf("tap hidden"), HasSubstr("not visible"));
    EXPECT_THAT(ErrorOf("tap off"), HasSubstr("disabled"));
    // Every button made by AddButton has a Caption, so this tail fits several objects.
    EXPECT_THAT(ErrorOf("tap Caption"), HasSubstr("ambiguous"));
    Play(driver, "tap row[2]  # the second\n\ntap Open it\nwait screen Dialog");
    EXPECT_THAT(ErrorOf("tap open"), HasSubstr("covered"));
    Play(driver, "key Escape\nwait gone Dialog\nscroll Row 30\ntap Row 30\nscroll Row 1\ntap Row 1");
    EXPECT_THAT(clicks, ElementsAre("Row 2", "Open it", "Row 30", "Row 1"));
}

TEST_F(DriverTest, WhatLookListsCanBeTappedByPathAndByPixel) {
    const auto look = Ask("look");
    EXPECT_EQ(look["controls"][0]["rect"][1], 0);
    EXPECT_EQ(look["controls"][1]["enabled"], false);
    EXPECT_THAT(look["missing"], testing::Contains("Absent"));

    // The hidden button is not listed, so the order is open, off, quitButton, name and then the
    // rows, which puts Row 3 at index 6.
    const auto& row = look["controls"][6];
    Play(driver, "tap " + row["path"].get<std::string>());
    // The listed rectangle and the tap both use pixels counted from the top left, so five pixels
    // inward lies on the row.
    Play(driver, fmt::format("tap {} {}", row["rect"][0].get<int>() + 5, row["rect"][1].get<int>() + 5));
    EXPECT_EQ(row["text"], "Row 3");
    EXPECT_THAT(clicks, ElementsAre("Row 3", "Row 3"));
}

TEST_F(DriverTest, TypesAndDrags) {
    // Quotes keep the # from starting a comment. Dragging the fifth row onto the first scrolls the
    // list far enough to take Row 2 out of sight, and the drag must not count as a click.
    Play(driver, "tap name\ntype \"보른 #1\"\nexpect text \"보른 #1\"\ndrag row[5] row\nexpect no-text \"Row 2\"");
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(DriverTest, BadLinesAndUnmetConditionsFail) {
    // Some lines are malformed, others well formed but unmet: nothing has opened Dialog, and clean
    // fails because the Absent term is missing.
    for (const char* line : {"dance", "run", "run x", "run -1", "run nan", "tap 9999 1", "drag 1 2 3", "key Any",
                             "type a", "size 0x0", "monkey 1", "wait for it", "wait screen Dialog",
                             "expect text Nothing", "expect clean", "disconnect", "shot /absent/a.png", "tap \xFF"}) {
        EXPECT_EQ(Ask(line)["ok"], false) << line;
    }
}

TEST_F(DriverTest, AnExceptionInAHandlerFailsTheCommand) {
    faulty = true;
    Play(driver, "tap open");
    EXPECT_THAT(ErrorOf("tap broken"), HasSubstr("a bug"));
}

TEST_F(DriverTest, TheCalendarGoesOnThroughAPauseAndARestart) {
    const double before = World::Get<Device>().UnixTime();
    Play(driver, "pause\nrun 100\nresume");
    EXPECT_LT(World::Current().Time(), 1);
    Play(driver, "restart");
    EXPECT_NEAR(World::Get<Device>().UnixTime() - before, 100, 0.2);
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfAndNeverQuits) {
    Play(driver, "monkey 7 80");
    // Taking the first run's clicks out leaves the list empty for the second. More than ten are
    // required, since two empty lists would also be equal.
    const auto first = std::exchange(clicks, {});
    Play(driver, "restart\nmonkey 7 80");
    EXPECT_GT(first.size(), 10U);
    EXPECT_EQ(clicks, first);
    EXPECT_THAT(clicks, testing::Not(testing::Contains("Quit")));
}

}  // namespace
}  // namespace Vorn::Drive
