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

bool IsNameCharacter(int32_t character) {
    const auto category = utf8proc_category(character);
    const bool letterMarkOrNumber = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO;
    return letterMarkOrNumber || std::u32string_view{U"' .-"}.find(character) != std::u32string_view::npos;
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
    return std::ranges::all_of(characters, IsNameCharacter) &&
           std::ranges::any_of(characters, [](int32_t character) { return character != ' '; });
}

bool IsVisibleAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return '!' <= c && c <= '~'; });
}

bool FitsPlatformId(std::string_view text) {
    return text.size() <= MAX_PLATFORM_ID_LENGTH && IsVisibleAscii(text);
}

}  // namespace Vorn::Server
