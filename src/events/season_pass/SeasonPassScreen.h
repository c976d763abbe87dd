// The whole season pass: the current stage's gauge over a list of every stage's rewards, lit as far as the player has
// come. After a win that filled a stage it plays the step to the next one. It closes when the event ends.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "events/view/GameEventScreen.h"

namespace yumbo {

class ParticleSystem;
class SeasonPassGameEventController;
class SeasonPassGrandPrizePanel;
class SeasonPassRewardPanel;
namespace look {
class Text;
}
namespace ui {
class RectTransform;
class ScrollView;
class Slider;
}  // namespace ui

class SeasonPassScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "SeasonPassScreen";

    void Initialization() override;
    void OnCancelButtonClick() override;

    // Called after each opening. It animates a gain that has not been shown yet.
    void UpdateUI(Callback<> doneCallBack);

    // The steps of the stage animation, in order. The clips call all but NextStage.
    void PlaySliderParticle();
    void MoveToNextStage();
    void NextStage();
    void OnNextStageDone();
    void SetLockPanel(bool isLock);

private:
    friend void LayOut(SeasonPassScreen& screen);

    void OnDisable() override;

    void CreateRewardPanels();
    void RepaintAll();
    void SetSlider(int points, int requirement, int stageIndex);
    void SetCurrentSlider();
    void SetTimer(const std::string& text);
    // How far down the list the light and the lock marker reach.
    float CurrentReach() const;
    void SetReach(float reach);
    ui::RectTransform& RowAt(int stageIndex) const;
    // The first with something to claim, or else the one being filled.
    int StageOfInterest() const;

    void ShowGain();
    void OnSliderMoved();
    void OpenOver(const char* screenName);

    Ref<SeasonPassGameEventController> _controller;
    Ref<look::Text> _timerText;
    Ref<look::Text> _sliderText;
    Ref<look::Text> _sliderStageText;
    Ref<Node> _activateButton;
    Ref<ui::Slider> _slider;
    Ref<ParticleSystem> _sliderParticle;
    Ref<ui::ScrollView> _scrollRect;
    Ref<Node> _rewardContent;
    Ref<ui::RectTransform> _lightPanel;
    Ref<Node> _lockTransform;
    Ref<Node> _lockImage;  // Catches every tap while an animation runs.
    std::vector<Ref<SeasonPassRewardPanel>> _seasonPassRewards;
    Ref<SeasonPassGrandPrizePanel> _currentGrandPrizePanel;

    int _lastPointGained = 0;  // The last gain shown.
    Tween _tween;
};

}  // namespace yumbo
