/*
 * Turns sources, clips and group levels into device calls. Play records which source started on
 * which channel, and Stop and UpdateGains later search those voices by source. A changed level is
 * therefore applied at once to sounds already playing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/core/Time.h"

namespace yumbo {

AudioMixer& AudioMixer::Main() { return Local<AudioMixer>(); }

float AudioMixer::DecibelsToGain(float decibels) {
    // Level 3 gives a gain of 1, and -17 gives 10^(-20 / 20) = 0.1.
    return decibels <= kSilence ? 0 : std::min(1.f, std::pow(10.f, (decibels - kFullScale) / 20));
}

AudioMixer::AudioMixer() : _device(Device::HasAudio() ? AudioDevice::Open() : nullptr) {}

float AudioMixer::GetLevel(const std::string& group) const {
    const auto found = _levels.find(group);
    return found == _levels.end() ? 0 : found->second;
}

void AudioMixer::SetLevel(const std::string& group, float decibels) {
    _levels[group] = decibels;
    UpdateGains();
}

void AudioMixer::SetPaused(bool paused) {
    if (_device) _device->SetPaused(paused);
}

void AudioMixer::Play(const AudioSource& source, const std::string& clip, bool loop) {
    // Comes first, so listeners also hear of clips that are dropped below.
    OnPlayed(clip);
    if (!_device) return;

    // Copies that start together add up sample for sample, and twenty of them would only be distortion.
    const std::int64_t frame = Time::FrameCount();
    const auto isSameStart = [&](const Voice& voice) { return voice.startFrame == frame && voice.clip == clip; };
    // Loops are exempt, so each looping source gets a voice of its own to stop.
    if (!loop && std::ranges::any_of(_voices, isSameStart)) return;

    const auto file = Device::ContentFolder() / "sounds" / (clip + ".wav");
    // A voice stays recorded after its sound ends, until Stop or reuse of the channel. It holds a
    // raw pointer that UpdateGains follows, so a source must be stopped before it is destroyed.
    if (const auto channel = _device->Play(file, GainOf(source), loop)) _voices.at(*channel) = {&source, clip, frame};
}

void AudioMixer::Stop(const AudioSource& source) {
    for (int channel = 0; channel < AudioDevice::kChannelCount; ++channel) {
        if (_voices[channel].source != &source) continue;
        // Only a successful device Play fills a voice, so a match means there is a device.
        _device->Stop(channel);
        _voices[channel] = {};
    }
}

void AudioMixer::UpdateGains() {
    for (int channel = 0; channel < AudioDevice::kChannelCount; ++channel) {
        if (const AudioSource* source = _voices[channel].source) _device->SetGain(channel, GainOf(*source));
    }
}

float AudioMixer::GainOf(const AudioSource& source) const {
    return source.Volume() * DecibelsToGain(GetLevel(source.Group()));
}

}  // namespace yumbo
