/*
 * Plays sounds and music through SDL_mixer. The class itself keeps what needs no device: events,
 * playlists, mutes and the times of the last starts. The mixer exists only once the device is
 * open, and the calls that need it check for it. A sound passes the repeat limit and the mute
 * before it gets a free channel; music moves on when the end of a frame finds that the current
 * track has run out.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/device/device.h"
#include "engine/resources/resources.h"
#include "engine/resources/settings.h"

namespace Vorn {
namespace {

constexpr const char* MUSIC_MUTED_KEY = "MusicMuted";
constexpr const char* SOUND_MUTED_KEY = "SoundMuted";
constexpr double SHORTEST_REPEAT = 0.05;
constexpr int VOICES = 32;
constexpr int MUSIC_FADE_MS = 400;

std::optional<std::filesystem::path> LocateSound(std::string_view sound) {
    auto& resources = World::Get<Resources>();
    const std::string name = fmt::format("Sound/{}", sound);
    auto path = resources.Locate(name, {".wav", ".ogg"});
    if (!path) resources.ReportMissing(name);
    return path;
}

}  // namespace

struct Audio::Mixer {
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    Mix_Music* music = nullptr;

    ~Mixer() {
        // Music and chunks are freed first, while the device is still open.
        StopMusic();
        for (const auto& [name, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(std::string_view sound, float volume) {
        auto chunk = chunks.find(sound);
        if (chunk == chunks.end()) {
            const auto path = LocateSound(sound);
            // A sound that cannot be loaded is kept as null, so that the disk is not searched
            // again on every call.
            chunk = chunks.emplace(sound, path ? Mix_LoadWAV(path->c_str()) : nullptr).first;
        }
        // Gives -1 when all channels are busy; the new sound is then dropped and does not cut off
        // another.
        const int voice = Mix_GroupAvailable(-1);
        if (!chunk->second || voice < 0) return;
        // A channel keeps the volume of its previous sound, so it is set each time. 0.5 becomes 64
        // of 128.
        Mix_Volume(voice, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
        Mix_PlayChannel(voice, chunk->second, 0);
    }

    void Stop(std::string_view sound) {
        const auto chunk = chunks.find(sound);
        for (int voice = 0; chunk != chunks.end() && voice < VOICES; ++voice) {
            // An idle channel still names its last chunk; halting it does nothing.
            if (Mix_GetChunk(voice) == chunk->second) Mix_HaltChannel(voice);
        }
    }

    void PlayMusic(const std::filesystem::path& path, bool loop) {
        StopMusic();
        music = Mix_LoadMUS(path.c_str());
        // -1 repeats without end, while 1 plays once, so that the end of the track can be noticed.
        if (music) Mix_FadeInMusic(music, loop ? -1 : 1, MUSIC_FADE_MS);
    }

    void StopMusic() {
        Mix_HaltMusic();
        // The pointer is cleared so that the end of the frame does not take this stop for a
        // finished track and start the next.
        Mix_FreeMusic(std::exchange(music, nullptr));
    }
};

Audio::Audio()
    : musicMuted(World::Get<Settings>().GetBool(MUSIC_MUTED_KEY)),
      soundMuted(World::Get<Settings>().GetBool(SOUND_MUTED_KEY)) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        return Log::Warning("No sound: {}", SDL_GetError());
    }
    mixer = std::make_unique<Mixer>();
    Mix_AllocateChannels(VOICES);
    // The value is the one already held, so nothing is saved; the call only brings the volume in
    // line.
    SetMusicMuted(musicMuted);
    World::Get<Device>().onPause.Add(this, [](bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
    // A playlist may have been chosen while there was no device; its music starts now.
    if (!playlist.empty()) StartNextTrack();
}

void Audio::Play(std::string_view sound, float volume) {
    if (sound.empty()) return;
    const double now = World::Current().Time();
    if (const auto last = lastStarts.find(sound); last == lastStarts.end()) {
        // Called only for its report, so that a missing sound shows up even when muted or without
        // a device.
        LocateSound(sound);
        lastStarts.emplace(sound, now);
    } else if (now - last->second < SHORTEST_REPEAT) {
        return;
    } else {
        last->second = now;
    }
    onPlayed.Fire(sound);
    if (mixer && !soundMuted) mixer->Play(sound, volume);
}

void Audio::Stop(std::string_view sound) {
    if (mixer) mixer->Stop(sound);
}

void Audio::DefineEvent(std::string name, std::vector<std::string> sounds, float volume) {
    events[std::move(name)] = {std::move(sounds), volume};
}

void Audio::FireEvent(std::string_view name) {
    const auto found = events.find(name);
    if (found == events.end() || found->second.sounds.empty()) return;
    const auto& [sounds, volume] = found->second;
    Play(sounds[Random::Range(0, static_cast<int>(sounds.size()))], volume);
}

void Audio::DefinePlaylist(std::string name, std::vector<std::string> tracks) {
    playlists[std::move(name)] = std::move(tracks);
}

void Audio::StartPlaylist(std::string_view name) {
    if (playlist == name) return;
    // The old music stops before the lookup, so an unknown or empty playlist leaves silence.
    StopPlaylist();
    const auto found = playlists.find(name);
    if (found == playlists.end() || found->second.empty()) return World::Get<Resources>().ReportMissing(name);
    playlist = name;
    nextTrack = 0;
    StartNextTrack();
}

void Audio::StopPlaylist() {
    // With the name cleared, the same playlist can be started again, from its first track.
    playlist.clear();
    if (mixer) mixer->StopMusic();
}

void Audio::StartNextTrack() {
    const auto& tracks = playlists[playlist];
    // The counter runs on and the remainder wraps it: three tracks give 0, 1, 2, 0. The current
    // playlist must have a track, or this divides by zero.
    const auto path = LocateSound(tracks[nextTrack++ % tracks.size()]);
    // A lone track repeats inside the mixer, so it does not fade in anew on each round.
    if (mixer && path) mixer->PlayMusic(*path, tracks.size() == 1);
}

void Audio::OnFrameEnd() {
    // Paused music still counts as playing, so a pause does not skip to the next track.
    if (mixer && mixer->music && !Mix_PlayingMusic()) StartNextTrack();
}

void Audio::SetMusicMuted(bool muted) {
    if (std::exchange(musicMuted, muted) != muted) World::Get<Settings>().SetBool(MUSIC_MUTED_KEY, muted);
    // Muted music runs on at volume zero, and unmuting picks it up where it has got to.
    if (mixer) Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void Audio::SetSoundMuted(bool muted) {
    if (std::exchange(soundMuted, muted) != muted) World::Get<Settings>().SetBool(SOUND_MUTED_KEY, muted);
    // -1 halts all channels. Unmuting does not bring these sounds back.
    if (mixer && muted) Mix_HaltChannel(-1);
}

}  // namespace Vorn
