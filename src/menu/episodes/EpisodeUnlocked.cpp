/*
 * Runs the celebration as a chain of delayed steps. OnEnter hides the parts and schedules the
 * music and the title, after which picture, scroll, text and button follow. Where a step plays a
 * clip, the next one waits for that clip's length. The sounds are scheduled apart from the clips,
 * so their delays have to match the moments set in LayOut.
 */
#include "menu/episodes/EpisodeUnlocked.h"

#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IEpisodeHandler.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

// At 60 frames a second this makes 24 degrees a second.
constexpr float kGlowRotationSpeed = -0.4f;  // degrees a frame

}  // namespace

void EpisodeUnlocked::After(double seconds, void (EpisodeUnlocked::*step)()) {
    Tasks().StartDelayTask(Bind(this, step), seconds);
}

Task<> EpisodeUnlocked::OnEnter() {
    Service<IAudioManager>().StopCurrentLoopSource();
    // A clip may be left over from a showing that was cut short.
    _bordeAnimation->Stop();
    for (Node* part : {&*_glowLight, &_textWave->GetNode(), &*_bordeParticle, &_titleAnimation->GetNode()})
        part->SetActive(false);
    // Zero scale hides the button and the picture until their clips pop them in.
    _closeButton->GetNode().Parent()->SetLocalScale(0);
    _middleContent->SetLocalScale(0);
    _tornPaperParitcle->Stop();
    _letterImage->SetFillAmount(0);

    After(0.7, &EpisodeUnlocked::PlayMusic);
    After(1, &EpisodeUnlocked::ShowTitleDance);
    co_return;
}

void EpisodeUnlocked::ShowTitleDance() {
    // The title's confetti is delayed by the same 0.6 seconds.
    After(0.6, &EpisodeUnlocked::PlayParticleSound);
    Service<IEpisodeHandler>().UpdateBackgroundElements();
    _titleAnimation->GetNode().SetActive(true);
    _titleAnimation->Play();
    After(_titleAnimation->Length(TITLE_DANCE_ANIMATION_NAME), &EpisodeUnlocked::ShowBordeIn);
}

void EpisodeUnlocked::ShowBordeIn() {
    After(0.5, &EpisodeUnlocked::PlayParticleSound);
    Tasks().RepeadTaskUntil(this, [this] { return GlowRotation(); });
    _episodeBackground->SetSprite(Service<IEpisodeHandler>().GetCurrentEpisodeBackground());
    _bordeAnimation->Play(SHOW_BORDER_ANIMATION_NAME);
    After(_bordeAnimation->Length(SHOW_BORDER_ANIMATION_NAME), &EpisodeUnlocked::ShowScrollRollIn);
}

void EpisodeUnlocked::ShowScrollRollIn() {
    _tornPaperParitcle->Play();
    _bordeAnimation->Play(SCROLL_ROLL_ANIMATION_NAME);
    After(_bordeAnimation->Length(SCROLL_ROLL_ANIMATION_NAME), &EpisodeUnlocked::ShowSrcollText);
}

void EpisodeUnlocked::ShowSrcollText() {
    // SetText also switches the text's node back on, which OnEnter had turned off.
    _textWave->SetText(Localized(Service<IEpisodeHandler>().GetCurrentEpisodeTitle()));
    _textWave->Animate();
    // By default a letter pops for 0.3 seconds and starts 0.03 after the one before, so 20 letters
    // are done after 0.87.
    After(2, &EpisodeUnlocked::ShowContinueButtonIn);
}

void EpisodeUnlocked::ShowContinueButtonIn() { _bordeAnimation->Play(SHOW_BUTTON_ANIMATION_NAME); }

bool EpisodeUnlocked::GlowRotation() {
    _glowLight->SetLocalRotation(_glowLight->LocalRotation() + kGlowRotationSpeed);
    // OnClose disables the button, and that ends the turning.
    return !_closeButton->Interactable();
}

void EpisodeUnlocked::PlayParticleSound() { PlaySound(EClipName::EpisodeUnlockEffect); }

void EpisodeUnlocked::PlayMusic() { PlaySound(EClipName::EpisodeUnlockMusic); }

}  // namespace yumbo
