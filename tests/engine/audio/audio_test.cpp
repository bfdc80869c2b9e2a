/*
 * Checks sounds by counting mixer channels and the names reported missing, with and without an
 * open device.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/resources/resources.h"

namespace Vorn {
namespace {

TEST(Audio, AMissingSoundIsReportedWithoutADevice) {
    World world;
    // The empty name is passed over, not reported.
    for (const char* sound : {"ui_tap", "", "no_such"}) World::Get<Audio>().Play(sound);
    EXPECT_THAT(World::Get<Resources>().Missing(), testing::ElementsAre("Sound/no_such"));
}

TEST(Audio, AVolleyIsOneVoiceAndStopSilencesOnlyItsSound) {
    // Must precede OpenDevice; the dummy driver lets the test run without sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    World world;
    auto& audio = World::Get<Audio>();
    audio.DefinePlaylist("Lobby", {"music_lobby"});
    audio.StartPlaylist("Lobby");
    audio.OpenDevice();
    EXPECT_TRUE(Mix_PlayingMusic()) << "a playlist may be started before the device is open";

    // These are long enough not to end by themselves.
    for (const char* sound : {"music_rush", "music_rush", "music_battle"}) audio.Play(sound);
    world.Run(0.1f);
    audio.Play("music_rush");
    // The two rushes of one frame share a voice; with the battle and the later rush that makes
    // three.
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio.Stop("music_rush");
    EXPECT_EQ(Mix_Playing(-1), 1);

    audio.SetSoundMuted(true);
    audio.Play("win");
    // Muting also silences the battle that was still playing.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace Vorn
