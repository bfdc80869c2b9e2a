#pragma once

#include <map>
#include <string>

// Small conversions that the screens share. Those that need the tables or the player's record are in the folders above.
namespace Vorn::Helpers {

inline constexpr const char* MARK_PERCENT = "%";
inline constexpr const char* SPRITE_CHAR = "<sprite index=#>";
inline constexpr const char* WHITE_COLOR = "<#FFFFFF>";
inline constexpr const char* MINUS_COLOR = "<#FF0000>";
inline constexpr const char* PLUS_COLOR = "<#00FF00>";
inline constexpr const char* NEXT_STAT_COLOR_START = "<color=#00FF00>";
inline constexpr const char* USER_COLOR_START = "<color=#00FF00>";
inline constexpr const char* COLOR_END = "</color>";
inline constexpr const char* STAR = "<sprite index=6>";
inline constexpr const char* MOVE = "<sprite index=7>";
inline constexpr const char* LEVEL = "Lv. ";

// The translation of the term `category + key`. Any text that is no term comes back as it is, less tabs and line
// breaks.
std::string GetStr(std::string_view key, std::string_view category = "");
std::string RemoveNewline(std::string_view text);

// A duration in its two largest units, such as "1h 5m".
std::string GetTimeString(double seconds);
std::string GetTimeStringKr(double seconds);
std::string GetTimeStringEn(double seconds);
std::string GetBattleTimeString(float seconds);  // "1:35"
// The whole seconds that the battle clock shows, to the millisecond rounded like its text.
int GetBattleTimeSeconds(float seconds);
inline float MsToSec(int ms) {
    return static_cast<float>(ms) * 0.001f;
}

// The rows or pages that are needed.
int GetNumCells(int total, int numPerCell);
bool IsTrue(float percentage);
inline float PercentageToFloat(float percentage) {
    return percentage / 100;
}

std::string SpriteChar(int index);
std::string AmountStr(int amount, bool plus = false);
std::string NextStatStr(int stat);
std::string GetMoveString(float move);
std::string GetTrophyString(int trophy, bool plus = true);
std::string GetDictionaryText(const std::map<std::string, int>& entries);

// Letters and digits from the system's random source: they pad the login credential.
std::string GetRandomString(int length);

}  // namespace Vorn::Helpers
