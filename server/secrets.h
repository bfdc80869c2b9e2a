#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::Server {

std::vector<uint8_t> RandomBytes(size_t count);
// 32 hexadecimal digits that nobody can guess.
std::string RandomToken();
// What is stored in place of a token, so that the database alone logs nobody in.
std::string Fingerprint(std::string_view token);

}  // namespace Vorn::Server
