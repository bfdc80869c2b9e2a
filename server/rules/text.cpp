#include "server/rules/text.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <utf8proc.h>

#include "codec/crypto.h"

namespace Vorn::Server {
namespace {

// The platforms' ids of accounts, friends and transactions run to about 44 characters, the stand-in store's to 73.
constexpr size_t MAX_PLATFORM_ID_LENGTH = 128;

// Empty when the text is not UTF-8.
std::optional<std::vector<int32_t>> Characters(std::string_view text) {
    std::vector<int32_t> characters;
    for (auto bytes = Codec::AsBytes(text); !bytes.empty();) {
        int32_t character = 0;
        auto size = utf8proc_iterate(bytes.data(), std::ssize(bytes), &character);
        if (size <= 0) return std::nullopt;
        characters.push_back(character);
        bytes = bytes.subspan(size);
    }
    return characters;
}

std::optional<int> Utf16Units(std::string_view text) {
    constexpr int32_t LAST_SINGLE_UNIT = 0xFFFF;
    const auto characters = Characters(text);
    if (!characters) return std::nullopt;
    int units = 0;
    for (int32_t character : *characters) units += character > LAST_SINGLE_UNIT ? 2 : 1;
    return units;
}

// What no name should hold, wherever it was typed: what moves or hides text rather than shows it (controls, format
// characters such as bidi overrides and zero-width ones), what has no agreed look (surrogates, private use, and
// unassigned code points, noncharacters among them), and the angle brackets that other players' labels read as tags.
// Emoji newer than utf8proc's tables count as unassigned: its tables do not mark the code points kept for them.
bool IsNameCharacter(int32_t character) {
    switch (utf8proc_category(character)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CN: return false;
        default: return character != '<' && character != '>';
    }
}

constexpr int32_t ZERO_WIDTH_JOINER = 0x200D;
constexpr int32_t BLACK_FLAG = 0x1F3F4;
constexpr int32_t CANCEL_TAG = 0xE007F;

bool IsPictograph(int32_t character) {
    return utf8proc_get_property(character)->boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

// What may stand between a pictograph and the joiner after it: its variation selector or skin tone.
bool DressesPictograph(int32_t character) {
    return character == 0xFE0F || (0x1F3FB <= character && character <= 0x1F3FF);
}

bool IsTag(int32_t character) {
    return 0xE0020 <= character && character <= 0xE007E;
}

// Which of the characters are format characters that build an emoji, and so are seen: a joiner between two pictographs
// (a family, a rainbow flag, a technologist), and the tags that follow a black flag up to the cancel tag that ends
// them (the flags of regions). A joiner or a tag anywhere else hides in the name and lets it pass for another.
std::vector<bool> InEmoji(const std::vector<int32_t>& characters) {
    std::vector<bool> held(characters.size());
    for (size_t at = 0; at < characters.size(); ++at) {
        if (characters[at] == ZERO_WIDTH_JOINER) {
            size_t before = at;
            while (before > 0 && DressesPictograph(characters[before - 1])) --before;
            held[at] = before > 0 && IsPictograph(characters[before - 1]) && at + 1 < characters.size() &&
                       IsPictograph(characters[at + 1]);
        } else if (characters[at] == BLACK_FLAG) {
            size_t end = at + 1;
            while (end < characters.size() && IsTag(characters[end])) ++end;
            if (end > at + 1 && end < characters.size() && characters[end] == CANCEL_TAG) {
                for (size_t tag = at + 1; tag <= end; ++tag) held[tag] = true;
            }
        }
    }
    return held;
}

// The game trims white space from both ends of a name, so one of blanks alone reaches the server only crafted.
bool IsBlank(int32_t character) {
    const auto category = utf8proc_category(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

bool HasLength(std::string_view text, int longest) {
    const auto units = Utf16Units(text);
    return units && *units >= 1 && *units <= longest;
}

bool FitsIn(std::string_view text, int longest) {
    const auto units = Utf16Units(text);
    return units && *units <= longest;
}

bool IsName(std::string_view text, int longest) {
    if (!HasLength(text, longest)) return false;
    const std::vector<int32_t> characters = *Characters(text);
    const std::vector<bool> inEmoji = InEmoji(characters);
    for (size_t at = 0; at < characters.size(); ++at) {
        if (!inEmoji[at] && !IsNameCharacter(characters[at])) return false;
    }
    return !std::ranges::all_of(characters, IsBlank);
}

bool IsVisibleAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return '!' <= c && c <= '~'; });
}

bool FitsPlatformId(std::string_view text) {
    return text.size() <= MAX_PLATFORM_ID_LENGTH && IsVisibleAscii(text);
}

}  // namespace Vorn::Server
