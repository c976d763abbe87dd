// A weekday event's screen, registered once for each day under the kind's name. It remembers the points it last showed
// and runs up to the new ones; at the requirement the claim button takes the gauge's place.
#pragma once

#include "engine/anim/Tween.h"
#include "events/view/GameEventScreen.h"

namespace yumbo {

class Animator;
class IDailyGameEventController;
class ParticleSystem;
struct WeekdayLook;
namespace look {
class Text;
}
namespace ui {
class Image;
class Slider;
}  // namespace ui

class DailyScreen final : public GameEventScreen {
public:
    void LayOut(const WeekdayLook& look);
    void Initialization() override;
    Task<> OnEnter() override;
    // The callback is called when the screen closes, with or without a claim.
    void UpdateUI(Callback<> doneCallBack);

private:
    void Update() override;
    void SetupUI();
    void SetVisual();
    void SetLocalization();
    void SetChangableLocalizations();
    void SetTimer(const std::string& timerText);
    void SliderMove();
    void OnSliderMoveDone();
    void OnClaimClicked();

    Ref<IDailyGameEventController> _daily;
    Ref<look::Text> _description;
    Ref<look::Text> _remainTimeText;
    Ref<Node> _reward;
    Ref<ui::Image> _rewardImage;
    Ref<look::Text> _rewardCountText;
    Ref<ui::Slider> _slider;
    Ref<look::Text> _sliderText;
    Ref<Node> _gauge;
    Ref<Node> _claimButton;
    Ref<Node> _exitButton;
    Ref<ParticleSystem> _buttonParticle;
    Ref<Animator> _animator;
    Tween _sliderMove;
    int _lastPointGained = 0;
};

}  // namespace yumbo
