// Plays effects on a ring of sources and music on two that cross-fade. The player's two switches are levels of the
// mixer, kept in the preferences. A component of the first scene; it makes its sources once, when it starts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Record.h"
#include "engine/scene/Component.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/audio/LoopAudioSource.h"

namespace yumbo {

struct AudioConfigurationData {
    static constexpr const char* kAssetName = "AudioConfiguration";

    // In decibels.
    float MaxMusicVolume = -3;
    float MaxSFXVolume = 3;
    float MinVolume = -80;

    int OnShotReserveCount = 12;
    float LoopAudioFadeSpeed = 4;
};
RECORD(AudioConfigurationData, MaxMusicVolume, MaxSFXVolume, MinVolume, OnShotReserveCount, LoopAudioFadeSpeed)

class AudioManager final : public Component, public IAudioManager {
public:
    // Each names a group of the mixer and the preference that keeps its level.
    static constexpr const char* SFX_VOLUME_NAME = "SFXVolume";
    static constexpr const char* MUSIC_VOLUME_NAME = "MainMusicVolume";

    explicit AudioManager(std::shared_ptr<const AudioConfigurationData> configData)
        : _configData(std::move(configData)) {}

    bool CanAudioState() const override { return _canAudioState; }
    void SetCanAudioState(bool state) override { _canAudioState = state; }
    bool SFXEnableState() const override;
    void SetSFXEnableState(bool enabled) override;
    bool MusicEnableState() const override;
    void SetMusicEnableState(bool enabled) override;
    void SetSFXVolume(float decibels);
    void SetMusicVolume(float decibels);

    void PlayOnShotClip(EClipName clipName) override;
    void PlayOnShotClip(EClipName clipName, std::uint64_t delay) override;
    void PlayLoopClip(EClipName clipName) override;
    void StopCurrentLoopSource() override;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    AudioSource* NextOnShotSource();

    std::shared_ptr<const AudioConfigurationData> _configData;
    std::vector<Ref<AudioSource>> _onShotSource;
    std::size_t _onShotCounter = 0;
    std::vector<std::unique_ptr<LoopAudioSource>> _loopSource;
    std::size_t _loopCounter = 0;
    bool _canAudioState = false;
};

}  // namespace yumbo
