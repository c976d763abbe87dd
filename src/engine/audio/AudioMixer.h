// Sends every source's sound to the device through named groups, each with a level in decibels. There is one mixer in a
// world. Without a device it keeps the same state and raises the same signal, in silence.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Signal.h"

namespace yumbo {

class AudioSource;

class AudioMixer {
public:
    static constexpr float kSilence = -80;  // decibels
    // The level at which a clip sounds as recorded. The device cannot amplify, so nothing is louder than this.
    static constexpr float kFullScale = 3;

    static AudioMixer& Main();
    static float DecibelsToGain(float decibels);

    AudioMixer();

    // Carries the clip's name, whether or not it could be heard.
    Signal<std::string> OnPlayed;

    // 0 until set; afterwards exactly what was set.
    float GetLevel(const std::string& group) const;
    void SetLevel(const std::string& group, float decibels);
    void SetPaused(bool paused);

private:
    friend class AudioSource;

    // What was last started on a channel of the device.
    struct Voice {
        const AudioSource* source = nullptr;
        std::string clip;
        std::int64_t startFrame = -1;
    };

    void Play(const AudioSource& source, const std::string& clip, bool loop);
    void Stop(const AudioSource& source);
    void UpdateGains();
    float GainOf(const AudioSource& source) const;

    std::unique_ptr<AudioDevice> _device;
    std::array<Voice, AudioDevice::kChannelCount> _voices;
    std::map<std::string, float> _levels;
};

}  // namespace yumbo
