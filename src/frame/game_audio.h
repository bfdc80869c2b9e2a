#pragma once

namespace Vorn {

// Tells the audio manager what the custom events sound like, and the playlists "Lobby", "Battle" and "Rush".
void DefineGameAudio();

}  // namespace Vorn
