/*
 * Hands playback to the main mixer and counts stops, so that a delayed start plays only if no
 * Play, PlayDelayed, Stop or disable came in between.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Wait.h"

namespace yumbo {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    AudioMixer::Main().UpdateGains();
}

void AudioSource::Play() {
    Stop();
    _isLooping = _loop;
    AudioMixer::Main().Play(*this, _clip, _loop);
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    // The count is read after Stop has raised it, so this wait matches and earlier ones no longer
    // do.
    PlayAfter(seconds, _stopCount);
}

Task<> AudioSource::PlayAfter(float seconds, int stopCount) {
    co_await RealSeconds(seconds);
    if (stopCount == _stopCount) Play();
}

void AudioSource::PlayOneShot(const std::string& clip) { AudioMixer::Main().Play(*this, clip, false); }

void AudioSource::Stop() {
    ++_stopCount;
    _isLooping = false;
    AudioMixer::Main().Stop(*this);
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace yumbo
