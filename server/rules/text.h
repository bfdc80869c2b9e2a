#pragma once

#include <string_view>

namespace Vorn::Server {

// Whether the text is UTF-8 of 1 to `longest` UTF-16 units, which is how the client counts.
bool HasLength(std::string_view text, int longest);
// Whether the text is UTF-8 of at most `longest` UTF-16 units. An empty text is.
bool FitsIn(std::string_view text, int longest);
// Whether the text may stand as a player's name: of 1 to `longest` UTF-16 units, as the game's first name prompt holds
// it, not blanks alone, and without controls, format characters, private use, unassigned code points or angle
// brackets. Signs, symbols and emoji, which new players type, pass, and so do the format characters that build an
// emoji: a joiner between two pictographs, and tags after a black flag that a cancel tag ends. Anywhere else they are
// refused.
bool IsName(std::string_view text, int longest);
// Whether every character of the text is printable ASCII other than the space, as ids and guids are.
bool IsVisibleAscii(std::string_view text);
// Whether the text has the form of the ids that the platforms issue for accounts, friends and store transactions. An
// empty text, which names none, has.
bool FitsPlatformId(std::string_view text);

}  // namespace Vorn::Server
