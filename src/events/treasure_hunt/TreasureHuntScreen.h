// The hunt's stages and where the player stands. It remembers the compasses it last showed and runs up to the new ones;
// when that fills a chest, Continue turns into Claim. The sheet that explains the hunt is here too.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "events/view/GameEventScreen.h"

namespace yumbo {

class Animator;
class ChestSliderUI;
class ParticleSystem;
class TreasureHuntGameEventController;
namespace look {
class Text;
}
namespace ui {
class Button;
}

class TreasureHuntScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "TreasureHuntScreen";

    void Initialization() override;
    Task<> OnEnter() override;
    Task<> OnExit() override;
    // The callback follows the player to the chest or the explanation, and is called when the last of them closes.
    void UpdateUI(Callback<> doneCallBack);

    // Called by the clips.
    void OnChestAnimationDone();
    void OnButtonAnimation();
    void OnButtonAnimationDone();

private:
    friend void LayOut(TreasureHuntScreen& screen);

    void Update() override;
    void AddChestRows();
    void SetupUI();
    void SetVisual();
    void SetDescription();
    void SetTimer(const std::string& timerText);
    void ShowButton(bool isClaim);
    int PointsToShow() const;
    void OnSliderMoveDone();
    void OnContinueCLicked();
    Task<> OnClaimClicked();
    void OnTutorialButtonClicked();

    Ref<TreasureHuntGameEventController> _hunt;
    Ref<look::Text> _timeRemainText;
    Ref<look::Text> _description;
    Ref<ui::Button> _continueButton;
    Ref<ui::Button> _claimButton;
    Ref<ParticleSystem> _buttonParticle;
    Ref<Node> _chestsParent;
    std::vector<Ref<ChestSliderUI>> _chestsUI;
    Ref<Animator> _animator;
    Tween _sliderMove;
    int _lastPointGained = 0;
};

class TreasureHuntTutorialScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "TreasureHuntTutorialScreen";

    void Initialization() override;
    Task<> OnEnter() override;
    void OnCancelButtonClick() override { OnTapClicked(); }
    void OnTapClicked() { ReplaceWith(TreasureHuntScreen::SCREEN_NAME); }
    void OnShowAnimationDone();

private:
    friend void LayOut(TreasureHuntTutorialScreen& screen);

    std::vector<Ref<look::Text>> _tryNumbers;
    Ref<ui::Button> _button;
};

}  // namespace yumbo
