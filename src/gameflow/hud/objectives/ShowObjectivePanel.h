// Darkens the board and presents the goals when a level has loaded. Its end is what lets the level begin: the board
// then places the chosen boosts and releases the input lock taken here. A tap speeds it up.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/EClipName.h"

namespace yumbo {

class Animation;
class Animator;
class IGameHUD;
class Objective;
class ObjectiveElement;
namespace ui {
class GridLayout;
}

class ShowObjectivePanel final : public Component {
public:
    void Initialization(IGameHUD& gameHUD);

private:
    friend void LayOut(ShowObjectivePanel& panel);

    static constexpr const char* BLACK_SCREEN_SHOW_ANIMATION_NAME = "ActiveShowObjectiveBlackPanel";
    static constexpr const char* BLACK_SCREEN_HIDE_ANIMATION_NAME = "HideShowObjectiveBlackPanel";
    static constexpr float kRowHeight = 230;

    void Update() override;
    void ResetObjectivePanel();
    void SetObjective(Objective* data);
    void Show();
    void StartFishAnimation();
    void ObjectiveFishOut();
    void DisablePanel();
    // Also the answer to a progress refresh: the animator starts afresh whenever the panel is switched on.
    void Deactivate();

    Ref<IGameHUD> _gameHUD;
    Ref<Animation> _animation;
    Ref<Animator> _showAnimator;
    Ref<ui::GridLayout> _gridLayout;
    std::vector<Ref<ObjectiveElement>> _objectives;
    EClipName _music = EClipName::GameMusic1;
    size_t _objectiveCounter = 0;
    bool _canFastEcape = false;
    TaskId _nextStep = kNoTask;
};

}  // namespace yumbo
