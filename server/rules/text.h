#pragma once

#include <string_view>

namespace Vorn::Server {

// Whether the text is UTF-8 of 1 to `longest` UTF-16 units, which is how the client counts.
bool HasLength(std::string_view text, int longest);

}  // namespace Vorn::Server
