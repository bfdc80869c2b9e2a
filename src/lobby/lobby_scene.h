#pragma once

namespace Vorn {

// The lobby's scenes and popup templates.
void RegisterLobby();

}  // namespace Vorn
