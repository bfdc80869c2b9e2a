#pragma once

#include <map>
#include <string>

#include "protocol/envelope.h"
#include "session/state/player_state.h"

namespace Vorn::Drive {

// What a player owns and could lose or be given twice: the currencies, each unit's level and copies, each tower's
// attributes and each chest slot's chest, by name.
using Holdings = std::map<std::string, int64_t>;

Holdings HoldingsOf(const PlayerState& state);
// The client merges a reply's rows by their Seq, and so does this.
void Merge(Holdings& holdings, const Update& update);
// One line for each holding that is not the same in both, or nothing.
std::string Differences(const Holdings& then, const Holdings& now);

}  // namespace Vorn::Drive
