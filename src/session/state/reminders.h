#pragma once

namespace Vorn {

class PlayerState;

// Asks the device to tell the player of each timer that will run out while the game is in the background.
void ScheduleReminders(const PlayerState& state);

}  // namespace Vorn
