/*
 * Wraps utf8proc for reading, writing, measuring and cutting UTF-8. Decode, Utf16Length and
 * Truncate all step through the text with Next, so they agree on how damaged bytes count.
 */
#include "engine/text/utf8.h"

#include <utf8proc.h>

namespace Vorn::Utf8 {
namespace {

// UTF-16 needs a surrogate pair above U+FFFF.
size_t UnitsOf(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

}  // namespace

char32_t Next(std::string_view& text) {
    int32_t c = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &c);
    // The length is negative for invalid input; skipping one byte then keeps the callers' loops
    // moving to the end.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(c) : U'\uFFFD';
}

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += Next(text);
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t c : text) {
        uint8_t bytes[4];
        encoded.append(bytes, bytes + utf8proc_encode_char(static_cast<int32_t>(c), bytes));
    }
    return encoded;
}

bool IsLetterMarkOrNumber(char32_t c) {
    const auto category = utf8proc_category(static_cast<int32_t>(c));
    // Relies on utf8proc numbering the letter, mark and number categories in one unbroken run.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_NO;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += UnitsOf(Next(text));
    return length;
}

std::string_view Truncate(std::string_view text, size_t utf16Length) {
    size_t keptBytes = 0;
    size_t units = 0;
    int32_t previous = 0;
    int32_t state = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t start = text.size() - rest.size();
        const auto c = static_cast<int32_t>(Next(rest));
        // A letter and its marks, or an emoji sequence, stay or go together.
        if (start == 0 || utf8proc_grapheme_break_stateful(previous, c, &state)) keptBytes = start;
        units += UnitsOf(c);
        // Cuts at the last cluster start, not at the current character: "e" with a combining
        // accent and a limit of 1 gives an empty text, not a bare "e".
        if (units > utf16Length) return text.substr(0, keptBytes);
        previous = c;
    }
    return text;
}

}  // namespace Vorn::Utf8
