// One of the two music sources, with its fades. The audio manager owns it.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

class AudioSource;

enum class ELoopSourceState { Playing, Stop, FadeIn, FadeOut, Pause };

class LoopAudioSource final : public Object {
public:
    // A fade covers `fadeSpeed` times the remaining distance each second.
    LoopAudioSource(AudioSource& source, float fadeSpeed);

    // Starts the clip at whatever volume the source has, and raises it to full.
    void FadeIn(const std::string& clip);
    void FadeOut();

private:
    void StartFade(ELoopSourceState state);
    void ResumeFade();
    bool Fade();

    Ref<AudioSource> _audioSource;
    float _fadeSpeed;
    ELoopSourceState _sourceState = ELoopSourceState::Stop;
    TaskId _taskId = kNoTask;
};

}  // namespace yumbo
