/*
 * Plays wave files on SDL_mixer channels. Open starts SDL audio and only then builds the object;
 * Play picks a free channel, opens a stream for it and registers ReadOn, which the mixer calls to
 * overwrite each block of silence with samples. Streams and silence have to outlive playback,
 * which sets the order of teardown.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/WaveStream.h"
#include "engine/core/Log.h"

namespace yumbo {

namespace {

constexpr int kBufferFrames = 512;
constexpr int kSilenceBytes = kBufferFrames * WaveStream::kChannels * sizeof(Sint16);

// Turns 0 to 1 into the mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// Runs on the audio thread, with the stream that Play registered.
void ReadOn(int /*channel*/, void* samples, int size, void* stream) {
    static_cast<WaveStream*>(stream)->Fill({static_cast<char*>(samples), static_cast<size_t>(size)});
}

}  // namespace

// The mixer itself streams only one piece at a time. So every channel plays a short silence over and over, and an
// effect replaces that with the file's samples.
struct AudioDevice::Sounds {
    std::array<std::optional<WaveStream>, kChannelCount> streams;
    std::array<Uint8, kSilenceBytes> zeros{};
    // The chunk points into zeros without copying, so zeros has to be declared first and stay in
    // place.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> silence{Mix_QuickLoad_RAW(zeros.data(), kSilenceBytes),
                                                             Mix_FreeChunk};
    std::set<std::filesystem::path> reported;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // In the files' own form, whatever the card prefers: SDL then converts the mix, and nothing else need be.
        if (Mix_OpenAudioDevice(WaveStream::kSampleRate, AUDIO_S16LSB, WaveStream::kChannels, kBufferFrames, nullptr,
                                /*allowed_changes=*/0) == 0) {
            return std::make_unique<AudioDevice>(Opened{});
        }
        // Balances the successful init, as the destructor will not run.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("Playing without sound: {}", SDL_GetError());
    return nullptr;
}

AudioDevice::AudioDevice(Opened) : _sounds(std::make_unique<Sounds>()) { Mix_AllocateChannels(kChannelCount); }

AudioDevice::~AudioDevice() {
    // Playback stops before the streams it reads are freed, and the chunk is freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    _sounds.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> AudioDevice::Play(const std::filesystem::path& file, float gain, bool loop) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return std::nullopt;
    // Before emplace destroys the channel's previous stream, so that no effect still points to it.
    Mix_UnregisterAllEffects(channel);
    WaveStream& stream = _sounds->streams.at(channel).emplace(file, loop);
    if (stream.Bytes() == 0) {
        // Warns once per file, however often it is tried.
        if (_sounds->reported.insert(file).second) Log::Warning("Cannot play {}", file.string());
        return std::nullopt;
    }
    SetGain(channel, gain);
    Mix_RegisterEffect(channel, ReadOn, nullptr, &stream);
    // Repeats come on top of the first play: samples worth 5.5 silences give 5 repeats, so 6
    // plays, which cover them all.
    const int repeats = loop ? -1 : static_cast<int>(stream.Bytes() / kSilenceBytes);
    if (Mix_PlayChannel(channel, _sounds->silence.get(), repeats) < 0) return std::nullopt;
    return channel;
}

void AudioDevice::SetGain(int channel, float gain) { Mix_Volume(channel, MixerVolume(gain)); }

void AudioDevice::Stop(int channel) { Mix_HaltChannel(channel); }

void AudioDevice::SetPaused(bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

}  // namespace yumbo
