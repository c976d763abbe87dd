/*
 * Plays short effects on a ring of sources and music on two sources that take turns, so that one
 * track can fade out while the next fades in. Start creates the sources and restores the saved
 * levels; until then requests to play do nothing. The on and off switches are not kept as flags
 * but read from the mixer's levels.
 */
#include "gameflow/audio/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Node.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {

namespace {

constexpr float kSamplesPerSecond = 44100;
constexpr int kLoopSourceCount = 2;

AudioSource& AddSource(Node& node, const char* group) {
    auto& source = node.Add<AudioSource>();
    source.SetGroup(group);
    return source;
}

// The group's name is also the preference key, and Start reads the level back under that same key.
void StoreLevel(const char* group, float decibels) {
    Preferences::SetFloat(group, decibels);
    AudioMixer::Main().SetLevel(group, decibels);
}

}  // namespace

void PlaySound(EClipName clipName) {
    if (const auto audio = CServiceLocator::Resolve<IAudioManager>()) audio->PlayOnShotClip(clipName);
}

void AudioManager::Awake() { CServiceLocator::Register<IAudioManager>(this); }

void AudioManager::Start() {
    // Without a configuration both source lists stay empty, so play requests are dropped, and both
    // switches read as off.
    if (!_configData) {
        Log::Error("There is no Audio manager configuration");
        return;
    }
    AudioMixer& mixer = AudioMixer::Main();
    mixer.SetLevel(MUSIC_VOLUME_NAME, Preferences::GetFloat(MUSIC_VOLUME_NAME, _configData->MaxMusicVolume));
    mixer.SetLevel(SFX_VOLUME_NAME, Preferences::GetFloat(SFX_VOLUME_NAME, _configData->MaxSFXVolume));

    Node& effects = GetNode().AddChild("OnShotPillor");
    // At least one source is made, even when the configured count is 0 or negative.
    for (int i = 0; i < std::max(1, _configData->OnShotReserveCount); ++i) {
        _onShotSource.emplace_back(AddSource(effects, SFX_VOLUME_NAME));
    }
    Node& music = GetNode().AddChild("LoopPillar");
    for (int i = 0; i < kLoopSourceCount; ++i) {
        _loopSource.push_back(
            std::make_unique<LoopAudioSource>(AddSource(music, MUSIC_VOLUME_NAME), _configData->LoopAudioFadeSpeed));
    }
}

void AudioManager::OnApplicationPause(bool paused) { AudioMixer::Main().SetPaused(paused); }

bool AudioManager::SFXEnableState() const {
    // On means exactly the configured maximum; any other level reads as off.
    return _configData && AudioMixer::Main().GetLevel(SFX_VOLUME_NAME) == _configData->MaxSFXVolume;
}

void AudioManager::SetSFXEnableState(bool enabled) {
    if (_configData) SetSFXVolume(enabled ? _configData->MaxSFXVolume : _configData->MinVolume);
}

bool AudioManager::MusicEnableState() const {
    return _configData && AudioMixer::Main().GetLevel(MUSIC_VOLUME_NAME) == _configData->MaxMusicVolume;
}

void AudioManager::SetMusicEnableState(bool enabled) {
    if (_configData) SetMusicVolume(enabled ? _configData->MaxMusicVolume : _configData->MinVolume);
}

void AudioManager::SetSFXVolume(float decibels) { StoreLevel(SFX_VOLUME_NAME, decibels); }

void AudioManager::SetMusicVolume(float decibels) { StoreLevel(MUSIC_VOLUME_NAME, decibels); }

void AudioManager::PlayOnShotClip(EClipName clipName) {
    if (AudioSource* source = NextOnShotSource()) source->PlayOneShot(ClipFileName(clipName));
}

void AudioManager::PlayOnShotClip(EClipName clipName, std::uint64_t delay) {
    if (AudioSource* source = NextOnShotSource()) {
        source->SetClip(ClipFileName(clipName));
        // Turns samples into seconds: a delay of 22050 waits half a second.
        source->PlayDelayed(static_cast<float>(delay) / kSamplesPerSecond);
    }
}

void AudioManager::PlayLoopClip(EClipName clipName) {
    if (_loopSource.empty()) return;
    // This also moves _loopCounter on, so the new clip starts on the other source: with 0 current,
    // source 0 fades out and source 1 fades in. Asking for the clip that is already playing fades
    // it over in the same way.
    StopCurrentLoopSource();
    _loopSource[_loopCounter]->FadeIn(ClipFileName(clipName));
}

void AudioManager::StopCurrentLoopSource() {
    // Also keeps the remainder below from dividing by zero.
    if (_loopSource.empty()) return;
    _loopSource[_loopCounter]->FadeOut();
    _loopCounter = (_loopCounter + 1) % _loopSource.size();
}

AudioSource* AudioManager::NextOnShotSource() {
    if (_onShotSource.empty()) return nullptr;
    // Takes the sources in turn, busy or not: with three of them, calls use 0, 1, 2 and then 0
    // again.
    return &*_onShotSource[_onShotCounter++ % _onShotSource.size()];
}

}  // namespace yumbo
