#pragma once

#include <string>
#include <string_view>

// Trimming of UTF-8 text, of every kind of white space.
namespace Vorn {

std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
inline std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

}  // namespace Vorn
