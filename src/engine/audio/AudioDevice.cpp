#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace yumbo {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 512;

int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// Every file played so far, decoded. An unreadable one is kept as null, so that it is reported only once.
struct AudioDevice::Sounds {
    Mix_Chunk* Get(const std::filesystem::path& file) {
        auto [entry, isNew] = chunks.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
        }
        return entry->second.get();
    }

    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> chunks;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) == 0) {
            return std::make_unique<AudioDevice>(Opened{});
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice(Opened) : _sounds(std::make_unique<Sounds>()) { Mix_AllocateChannels(kChannelCount); }

AudioDevice::~AudioDevice() {
    Mix_HaltChannel(-1);
    _sounds.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Play(const std::filesystem::path& file, float gain, bool loop) {
    Mix_Chunk* chunk = _sounds->Get(file);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return std::nullopt;
    SetGain(channel, gain);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return std::nullopt;
    return channel;
}

void AudioDevice::SetGain(int channel, float gain) { Mix_Volume(channel, MixerVolume(gain)); }

void AudioDevice::Stop(int channel) { Mix_HaltChannel(channel); }

void AudioDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

}  // namespace yumbo
