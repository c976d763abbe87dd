// Plays the board's large one-off animations. Each is built once from its template and then switched on and off. The
// level manager owns it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "framework/tasks/ITaskManager.h"
#include "presentation/api/IAnimationManagement.h"
#include "presentation/effects/TemplateSet.h"

namespace yumbo {

class AnimationManagement : public Object, public IAnimationManagement {
public:
    static constexpr const char* ANIMATION_BUNDLE_NAME = "spine";
    static constexpr const char* LOGO_ANIMATION_NAME = "AndroidLogo";
    static constexpr const char* HAMMER_ANIMATION_NAME = "HammerAnim";
    static constexpr const char* TRAIN_PARTICLE_NAME = "FallingTrain";
    static constexpr const char* PIZZA_CUTTER_NAME = "PizzaCuter";
    static constexpr const char* END_LEVEL_ANIMATION_NAME = "EndLevelAnimation";
    static constexpr const char* BLACK_BACKGROUND = "BlackBackGround";
    static constexpr const char* SKIP_END_LEVEL_ANIMATION = "SkipEndLevelAnimationPanel";
    static constexpr const char* END_GAME_TEXT_NAME = "EndLevelAnimationText";

    // The templates' clips are timed to these.
    static constexpr const char* kHammerStrikeTrigger = "Play";
    static constexpr float kHammerStrikeDuration = 0.9f;
    static constexpr float PIZZA_CUTTER_DURATION = 7 / 6.f;
    static constexpr float SHAKE_DELAY_FOR_OVEN = 1.35f;
    static constexpr float Y_POSITION_FOR_OVEN = 5;

    AnimationManagement();

    void LoadAnimationResources();
    // The same, for a tool that has no start-up to overlap with: complete once the templates are there.
    Task<> LoadResourcesForEditor();
    Task<> Initialization();
    // Ends whatever is showing.
    void RefreshProgress();

    float PlayLogoAnimation(Vec2 position) override;
    void SetHammerToTarget(Vec2 position, Callback<> derstroyAction) override;
    void PlayTrain(float xPosition) override;
    void PlayPizzaCutter(float yPosition) override;
    void ActivatePanels() override;
    void DeactivatePanels() override;

private:
    enum class HummerState { Idle, GoToTarget, GoToStart };

    void InstantiateObjects();
    void FixedTick();
    void SetHammerToStart();
    void CameraShake();
    void PlayEndLevelAnimation();
    void StopEndLevelAnimation();

    TemplateSet _templates;
    Ref<Node> _logo;
    Ref<Node> _hammer;
    Ref<Node> _fallingOven;
    Ref<Node> _pizzaCutter;
    Ref<Node> _blackBackground;
    Ref<Node> _endLevelAnimation;
    Ref<Node> _endGameText;
    Ref<Node> _skipEndLevelAnimationPanel;
    Tween _textTween;

    HummerState _hammerState = HummerState::Idle;
    Vec2 _hammerTarget{};
    Callback<> _destroyOneCell;
    TaskId _hammerReturn = kNoTask;
};

}  // namespace yumbo
