#pragma once

#include "server/local_server.h"

namespace Vorn::Drive {

enum class Spoil { Tables, Replies };

// Makes one kind of member in `oneIn` nil, zero, negative or huge, wherever it occurs. The seed chooses the members,
// and each is named on the standard output when it is first met.
Server::Interceptor Spoiler(Spoil what, uint32_t seed, uint32_t oneIn);

}  // namespace Vorn::Drive
