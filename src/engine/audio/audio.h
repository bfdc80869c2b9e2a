#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"

namespace Vorn {

// Sounds and music by name, from the resources under "Sound/": World::Get<Audio>().
// It is silent until OpenDevice has succeeded, but reports a missing sound either way.
class Audio : public System {
public:
    Audio();
    ~Audio() override;

    void OpenDevice();

    // A sound that was started a moment ago is not started again: a volley is one sound, not ten times as loud.
    void Play(std::string_view sound, float volume = 1);

    // Silences every playing copy of the sound.
    void Stop(std::string_view sound);

    // An event plays one of its sounds, at random. One that nobody defined plays nothing.
    void DefineEvent(std::string name, std::vector<std::string> sounds, float volume = 1);
    void FireEvent(std::string_view name);

    // A playlist plays its tracks in turn, for ever. Asking for the one that is playing changes nothing.
    void DefinePlaylist(std::string name, std::vector<std::string> tracks);
    void StartPlaylist(std::string_view name);
    void StopPlaylist();
    const std::string& CurrentPlaylist() const { return playlist; }

    // The mutes are kept from run to run.
    bool IsMusicMuted() const { return musicMuted; }
    bool IsSoundMuted() const { return soundMuted; }
    void SetMusicMuted(bool muted);
    void SetSoundMuted(bool muted);

    Event<std::string_view> onPlayed;  // Muted or not.

private:
    struct Mixer;
    struct SoundEvent {
        std::vector<std::string> sounds;
        float volume;
    };

    void OnFrameEnd() override;
    void StartNextTrack();

    std::unique_ptr<Mixer> mixer;
    std::map<std::string, double, std::less<>> lastStarts;
    std::map<std::string, SoundEvent, std::less<>> events;
    std::map<std::string, std::vector<std::string>, std::less<>> playlists;
    std::string playlist;
    size_t nextTrack = 0;
    bool musicMuted;
    bool soundMuted;
};

}  // namespace Vorn
