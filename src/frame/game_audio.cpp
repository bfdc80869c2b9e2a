#include "frame/game_audio.h"

#include "engine/audio/audio.h"

namespace Vorn {

void DefineGameAudio() {
    auto& audio = World::Get<Audio>();
    audio.DefineEvent("UnitCreated", {"unit_appear"});
    audio.DefineEvent("UnitDestroyed", {"death_1", "death_2"});
    audio.DefineEvent("UnitStep", {"step_1", "step_2"});
    audio.DefineEvent("UnitSwing", {"swing_1", "swing_2"});
    audio.DefineEvent("UnitHit", {"hit_1", "hit_2", "hit_3"});
    // Each projectile brings a sound of its own, so these two are only the whoosh under it.
    audio.DefineEvent("UnitShoot", {"swing_1", "swing_2"}, 0.5f);
    audio.DefineEvent("AmmoSpawned", {"swing_1"}, 0.3f);
    // "EffectSpawned" stays silent: the board's beams fire it too, and they play no sound.

    audio.DefinePlaylist("Lobby", {"music_lobby"});
    audio.DefinePlaylist("Battle", {"music_battle"});
    audio.DefinePlaylist("Rush", {"music_rush"});
}

}  // namespace Vorn
