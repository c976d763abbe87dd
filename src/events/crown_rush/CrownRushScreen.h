// Celebrates each of the first three wins of a streak: the slider runs to the crown reached, and the crown lights up.
// The streak itself is the profile's.
#pragma once

#include <array>
#include <vector>

#include "framework/screens/FUIElement.h"

namespace yumbo {

class Animation;
namespace ui {
class Button;
class Image;
class Slider;
}  // namespace ui

class CrownRushScreen final : public FUIElement {
public:
    static constexpr const char* NAME_SCREEN = "CrownRushScreen";
    static constexpr const char* NAME_ANIMATION = "GoPlayScreen";
    static constexpr const char* FADE_IN_ANIMATION = "CrownRushUIAnimationFadeIn";
    static constexpr const char* FADE_OUT_ANIMATION = "CrownRushUIAnimationFadeOut";
    // Where each crown stands on the slider.
    static constexpr std::array kStagePositions{0.122f, 0.458f, 0.859f};

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override;
    void ForceExit() override;
    // Merely covered, the home page must not go on yet.
    bool StaysOpenWhileStacked() const override { return true; }

    // A stage is 0 to 2, or -1 for no streak. The first runs up to it; the second shows it at once.
    void OpenAutomaticly(int indexCrownRush);
    void OpenByInteraction(int indexCrownRush);

private:
    friend void LayOut(CrownRushScreen& screen);

    static constexpr int kLastStage = 2;
    static constexpr int kArrowsPerStage = 3;
    static constexpr float kEffectSeconds = 0.6f;
    static constexpr float kExitSeconds = 0.2f;
    static constexpr std::array kSpritesArrow{"crown_rush/arrow_silver", "crown_rush/arrow_green"};

    void FixedUpdate() override;
    // Lights the arrows of one stage and shows the crown of another.
    void ShowStage(int stage, int crown);
    void OnArrived();
    void OnContinue();

    Ref<ui::Button> _continueButton;
    Ref<Animation> _animationScreen;
    Ref<ui::Slider> _slider;
    Ref<Node> _endFill;
    std::vector<Ref<Node>> _crownsGlow;
    std::vector<Ref<Animation>> _objectsSlotAnimation;
    std::vector<Ref<Animation>> _crownEffectAnimation;
    std::vector<Ref<ui::Image>> _arrowGroup;
    size_t _currentObjectsSlotIndex = 0;
    bool _isSliderMoving = false;
    bool _hasEntered = false;
};

}  // namespace yumbo
