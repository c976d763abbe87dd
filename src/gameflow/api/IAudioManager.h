// Plays the game's sounds and music, and holds the player's two audio switches.
#pragma once

#include <cstdint>

#include "gameflow/api/EClipName.h"

namespace yumbo {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    // Cleared by a settings panel while it sets its own toggles, so that their handlers stay quiet.
    virtual bool CanAudioState() const = 0;
    virtual void SetCanAudioState(bool state) = 0;
    virtual bool SFXEnableState() const = 0;
    virtual void SetSFXEnableState(bool enabled) = 0;
    virtual bool MusicEnableState() const = 0;
    virtual void SetMusicEnableState(bool enabled) = 0;

    virtual void PlayOnShotClip(EClipName clipName) = 0;
    // `delay` is in samples, at 44,100 a second.
    virtual void PlayOnShotClip(EClipName clipName, std::uint64_t delay) = 0;
    // Cross-fades from the current music to this one.
    virtual void PlayLoopClip(EClipName clipName) = 0;
    virtual void StopCurrentLoopSource() = 0;
};

// Plays the clip once on the registered audio manager; silent when there is none.
void PlaySound(EClipName clipName);

}  // namespace yumbo
