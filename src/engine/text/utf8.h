#pragma once

#include <string>
#include <string_view>

// Bytes that are no valid UTF-8 read as U+FFFD, one each.
namespace Vorn::Utf8 {

// Takes the first character off a text that is not empty.
char32_t Next(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

bool IsLetterMarkOrNumber(char32_t c);

size_t Utf16Length(std::string_view text);
// The longest start of the text, of at most that many UTF-16 units, that splits no character.
std::string_view Truncate(std::string_view text, size_t utf16Length);

}  // namespace Vorn::Utf8
