#pragma once

#include <string>

namespace Vorn::Server {

// A text that nobody can guess.
std::string RandomToken();
// Whether the text has the form of one that RandomToken makes today.
bool IsToken(std::string_view text);
// What is stored in place of a token, so that the database alone logs nobody in.
std::string Fingerprint(std::string_view token);

}  // namespace Vorn::Server
