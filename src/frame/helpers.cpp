/*
 * Turns terms, durations, amounts and stats into the text that screens show. GetStr looks a term
 * up in the localization and falls back to the key itself. The duration texts share one path:
 * Duration splits the seconds into units, and Format or the battle clock writes them out.
 */
#include "frame/helpers.h"

#include <cmath>

#include "codec/crypto.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"

namespace Vorn::Helpers {
namespace {

constexpr const char* TIME_D_KR = "{0}일";
constexpr const char* TIME_DH_KR = "{0}일 {1}시간";
constexpr const char* TIME_H_KR = "{0}시간";
constexpr const char* TIME_HM_KR = "{0}시간 {1}분";
constexpr const char* TIME_MS_KR = "{0}분 {1}초";
constexpr const char* TIME_S_KR = "{0}초";
constexpr const char* TIME_D_EN = "{0}d";
constexpr const char* TIME_DH_EN = "{0}d {1}h";
constexpr const char* TIME_H_EN = "{0}h";
constexpr const char* TIME_HM_EN = "{0}h {1}m";
constexpr const char* TIME_MS_EN = "{0}m {1}s";
constexpr const char* TIME_S_EN = "{0}s";
constexpr int TROPHY_ICON = 4;

struct TimeForms {
    const char *days, *daysHours, *hours, *hoursMinutes, *minutesSeconds, *seconds;
};

struct Duration {
    explicit Duration(double totalSeconds) {
        // Rounding to the millisecond before the cut keeps float noise from costing a second:
        // 94.9999 becomes 95, while 94.9 still gives 94.
        const int whole = TruncateToInt(std::round(totalSeconds * 1000) / 1000);
        days = whole / 86400;
        hours = whole / 3600 % 24;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    int days, hours, minutes, seconds;
};

// Smaller units are cut off, not rounded: 90061 seconds give "1d 1h". A zero second unit drops out
// after days and hours, so 7200 gives "2h", but minutes keep theirs, as in "1m 0s". Patterns with
// one placeholder ignore the second argument.
std::string Format(Duration time, const TimeForms& forms) {
    if (time.days >= 1)
        return fmt::format(fmt::runtime(time.hours ? forms.daysHours : forms.days), time.days, time.hours);
    if (time.hours >= 1)
        return fmt::format(fmt::runtime(time.minutes ? forms.hoursMinutes : forms.hours), time.hours, time.minutes);
    if (time.minutes >= 1) return fmt::format(fmt::runtime(forms.minutesSeconds), time.minutes, time.seconds);
    return fmt::format(fmt::runtime(forms.seconds), time.seconds);
}

// Sentences pass through GetStr too, and those are not missing.
bool LooksLikeTerm(std::string_view text) {
    // "UI/Title" counts as a term, while "Win 3/5" doesn't because of its space. A category with
    // an empty key, such as "UI/", is ruled out by its final slash.
    return (text.starts_with("LBL_") || text.find('/') != text.npos) && !text.ends_with('/') &&
           text.find_first_of(" <") == text.npos;
}

}  // namespace

std::string RemoveNewline(std::string_view text) {
    std::string cleaned{text};
    std::erase_if(cleaned, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return cleaned;
}

std::string GetStr(std::string_view key, std::string_view category) {
    std::string cleaned = RemoveNewline(key);
    const std::string term = std::string{category} + cleaned;
    const std::string* translation = World::Get<Localization>().Find(term);
    if (!translation) {
        if (LooksLikeTerm(term)) World::Get<Resources>().ReportMissing(term);
        // The fallback leaves the category out: an untranslated "Archer" in "Unit/" comes back as
        // "Archer".
        return cleaned;
    }
    std::string text = *translation;
    // A translation writes a line break as a backslash and an "n"; each such pair becomes one real
    // break.
    for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

std::string GetTimeString(double seconds) {
    return World::Get<Localization>().Current().code == "ko" ? GetTimeStringKr(seconds) : GetTimeStringEn(seconds);
}

std::string GetTimeStringKr(double seconds) {
    return Format(Duration{seconds}, {TIME_D_KR, TIME_DH_KR, TIME_H_KR, TIME_HM_KR, TIME_MS_KR, TIME_S_KR});
}

std::string GetTimeStringEn(double seconds) {
    return Format(Duration{seconds}, {TIME_D_EN, TIME_DH_EN, TIME_H_EN, TIME_HM_EN, TIME_MS_EN, TIME_S_EN});
}

std::string GetBattleTimeString(float seconds) {
    const Duration time{seconds};
    // The hours are left out, so this suits times below one hour.
    return fmt::format("{}:{:02}", time.minutes, time.seconds);
}

int GetBattleTimeSeconds(float seconds) {
    const Duration time{seconds};
    // Joining the split units again shares the rounding with the clock's text: 59.9996 gives 60
    // here and "1:00" there.
    return ((time.days * 24 + time.hours) * 60 + time.minutes) * 60 + time.seconds;
}

int GetNumCells(int total, int numPerCell) {
    // Rounds up without a sum that could overflow: 10 items at 4 per cell need 9 / 4 + 1 = 3
    // cells, and 8 need 2.
    return total <= 0 || numPerCell <= 0 ? 0 : (total - 1) / numPerCell + 1;
}

bool IsTrue(float percentage) {
    // The scale is 0 to 100, so 25 is compared as 0.25.
    return Random::Value() < percentage * 0.01f;
}

std::string SpriteChar(int index) {
    return fmt::format("<sprite index={}>", index);
}

std::string AmountStr(int amount, bool plus) {
    // An amount of 5 gives "X5", or "+5" with `plus`. There a negative amount brings its own sign,
    // and 0 has none.
    return fmt::format("{}{}", !plus ? "X" : amount > 0 ? "+" : "", amount);
}

std::string NextStatStr(int stat) {
    return stat == 0 ? "" : fmt::format("{}+{}{}", NEXT_STAT_COLOR_START, stat, COLOR_END);
}

std::string GetMoveString(float move) {
    return fmt::format("{}{}", MOVE, FloorToInt(move));
}

std::string GetTrophyString(int trophy, bool plus) {
    return fmt::format("{}{}{}", trophy, plus ? "+" : "", SpriteChar(TROPHY_ICON));
}

std::string GetDictionaryText(const std::map<std::string, int>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += fmt::format("{} : {}\n", key, value);
    return text;
}

std::string GetRandomString(int length) {
    // A negative length counts as 0.
    return Codec::RandomLettersAndDigits(std::max(length, 0));
}

}  // namespace Vorn::Helpers
