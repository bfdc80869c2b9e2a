#pragma once

#include <string>

namespace Vorn::Server {

// A text that nobody can guess.
std::string RandomToken();
// Whether the text could be a guid that this server or another one issued: 8 to 128 printable ASCII characters, and
// no space.
bool IsGuidForm(std::string_view text);
// What is stored in place of a token, so that the database alone logs nobody in.
std::string Fingerprint(std::string_view token);

}  // namespace Vorn::Server
