#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

// Whether the text holds a word of the resource "Texts/profanity", in any case and whatever stands between its letters.
bool ContainsProfanity(std::string_view text);
// The words of that resource that the text holds, in its order.
std::vector<std::string> ProfanityIn(std::string_view text);

}  // namespace Vorn
