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
    return std::ranges::all_of(characters, IsNameCharacter) && !std::ranges::all_of(characters, IsBlank);
}

bool IsVisibleAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return '!' <= c && c <= '~'; });
}

bool FitsPlatformId(std::string_view text) {
    return text.size() <= MAX_PLATFORM_ID_LENGTH && IsVisibleAscii(text);
}

}  // namespace Vorn::Server
