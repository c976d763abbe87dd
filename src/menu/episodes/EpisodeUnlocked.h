// Celebrates a new episode: a title, the episode's picture, its name on a scroll, and last a button. Each step
// schedules the next. The back key leaves at any moment, and the steps then run on unseen.
#pragma once

#include "engine/anim/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "menu/episodes/EpisodeScreen.h"
#include "menu/episodes/TM_WaveScale.h"

namespace yumbo {

class EpisodeUnlocked final : public EpisodeScreen {
public:
    static constexpr const char* SCREEN_NAME = "EpisodeUnlock";
    static constexpr const char* TITLE_DANCE_ANIMATION_NAME = "TitleDance";
    static constexpr const char* SHOW_BORDER_ANIMATION_NAME = "ImageBordeIn";
    static constexpr const char* SHOW_BUTTON_ANIMATION_NAME = "ContinueButtonIn";
    static constexpr const char* SCROLL_ROLL_ANIMATION_NAME = "ScrollIn";

    void Initialization() override { _textWave->Initialization(); }
    Task<> OnEnter() override;
    void OnCancelButtonClick() override { OnClose(); }

private:
    friend void LayOut(EpisodeUnlocked& screen);

    void After(double seconds, void (EpisodeUnlocked::*step)());
    void ShowTitleDance();
    void ShowBordeIn();
    void ShowScrollRollIn();
    void ShowSrcollText();
    void ShowContinueButtonIn();
    // One frame's turn; true once the screen is leaving.
    bool GlowRotation();
    void PlayParticleSound();
    void PlayMusic();

    Ref<ParticleSystem> _tornPaperParitcle;
    Ref<Node> _bordeParticle;
    Ref<TM_WaveScale> _textWave;
    Ref<Node> _middleContent;
    Ref<Animation> _titleAnimation;
    Ref<Animation> _bordeAnimation;
    Ref<ui::Image> _episodeBackground;
    Ref<ui::Image> _letterImage;
    Ref<Node> _glowLight;
};

}  // namespace yumbo
