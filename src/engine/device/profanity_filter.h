#pragma once

#include <string_view>

namespace Vorn {

// Whether the text holds a word of the resource "Texts/profanity", in any case and whatever stands between its letters.
bool ContainsProfanity(std::string_view text);

}  // namespace Vorn
