/*
 * Adds open-chest, which waits for ChestWindow and then taps the middle of the screen every 0.4
 * seconds until it closes.
 */
#include "tests/drive/commands.h"
#include "tests/drive/view.h"

namespace Vorn::Drive {
namespace {

bool IsChestShown() {
    return std::ranges::count(ShownScreens(), "ChestWindow") > 0;
}

void OpenChest(Call& call) {
    constexpr int MOST_TAPS = 300;
    call.driver.WaitUntil("a chest", IsChestShown);
    for (int taps = 0; IsChestShown(); ++taps) {
        // After 300 taps a chest still open fails the command instead of looping forever.
        if (taps == MOST_TAPS) throw Failure("The chest does not empty. {}", DescribeView());
        call.driver.Tap(World::Get<Device>().screenSize / 2.0f);
        call.driver.Run(0.4f);
    }
}

}  // namespace

void AddChestCommand(Commands& commands) {
    commands["open-chest"] = OpenChest;
}

}  // namespace Vorn::Drive
