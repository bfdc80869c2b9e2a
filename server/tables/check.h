#pragma once

#include "server/tables/tables.h"

namespace Vorn::Server {

// Throws at the first row that names an id which does not exist, or holds a value that the rules cannot work with.
void CheckTables(const Tables& tables, const std::filesystem::path& folder);

}  // namespace Vorn::Server
