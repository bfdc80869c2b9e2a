#pragma once

namespace Vorn {

// The developer scenes, and the button that leads to them from the login and the lobby.
void RegisterDevtools();

}  // namespace Vorn
