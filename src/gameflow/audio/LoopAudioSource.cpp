/*
 * Moves the volume of one looping source up or down through a repeating task. FadeIn and FadeOut
 * choose the direction and hand it to StartFade, which replaces a fade still running, and Fade
 * then runs as the task until it answers true. _sourceState tells Fade which way to go, and
 * _taskId differs from kNoTask only while a fade is unfinished, which is how ResumeFade knows
 * whether to start one again.
 */
#include "gameflow/audio/LoopAudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/events/IEventManager.h"

namespace yumbo {

namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

LoopAudioSource::LoopAudioSource(AudioSource& source, float fadeSpeed) : _audioSource(source), _fadeSpeed(fadeSpeed) {
    source.SetLoop(true);
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &LoopAudioSource::ResumeFade));
}

void LoopAudioSource::FadeIn(const std::string& clip) {
    _audioSource->SetClip(clip);
    _audioSource->Play();
    StartFade(ELoopSourceState::FadeIn);
}

void LoopAudioSource::FadeOut() {
    if (_sourceState == ELoopSourceState::Playing || _sourceState == ELoopSourceState::FadeIn) {
        StartFade(ELoopSourceState::FadeOut);
    }
}

void LoopAudioSource::StartFade(ELoopSourceState state) {
    _sourceState = state;
    Tasks().RemoveTask(_taskId);
    _taskId = Tasks().RepeadTaskUntil(this, [this] { return Fade(); });
}

// Skipping the end of a level drops every task, and the music must not stay half faded.
void LoopAudioSource::ResumeFade() {
    if (std::exchange(_taskId, kNoTask) != kNoTask) StartFade(_sourceState);
}

bool LoopAudioSource::Fade() {
    const bool isRising = _sourceState == ELoopSourceState::FadeIn;
    const float target = isRising ? 1 : 0;
    // At a speed of 4, a frame of 0.05 s covers 0.2 of what is left; the upper bound keeps a long
    // frame from overshooting.
    const float step = std::clamp(_fadeSpeed * Time::Delta(), 0.f, 1.f);
    _audioSource->SetVolume(std::lerp(_audioSource->Volume(), target, step));
    // Each step covers only a share of the rest, so the end is a tolerance and not equality.
    if (std::abs(_audioSource->Volume() - target) >= kCloseEnough) return false;

    _sourceState = isRising ? ELoopSourceState::Playing : ELoopSourceState::Stop;
    _taskId = kNoTask;
    if (!isRising) _audioSource->Stop();
    return true;
}

}  // namespace yumbo
