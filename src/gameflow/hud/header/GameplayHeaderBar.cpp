/*
 * Shows and hides the header with the level, and passes questions about positions and sizes on to
 * its parts. Initialization also starts the score and goal panels, which then listen to their own
 * events. The goal panel can be lifted onto another node and put back; the measuring methods read
 * the live nodes, so they follow it there.
 */
#include "gameflow/hud/header/GameplayHeaderBar.h"

#include "engine/anim/Animation.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/IEventManager.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/header/GoalElement.h"
#include "gameflow/hud/header/GoalPanel.h"
#include "gameflow/hud/header/ScorePanel.h"
#include "look/Text.h"

namespace yumbo {

void GameplayHeaderBar::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnMoveCountUpdate, Bind(this, &GameplayHeaderBar::MoveCountUpdate));
    Events().ListenToEvent(ETypeEvent::OnRemainMoveIsCritical, Bind(this, &GameplayHeaderBar::RemainMoveIsCritical));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &GameplayHeaderBar::Deactivate));
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &GameplayHeaderBar::Activate));
    Events().ListenToEvent(ETypeEvent::ShakeTheCamera, Bind(this, &GameplayHeaderBar::ShakeTheHeader));
    // The layout must have been built by now, as these references are used unchecked.
    _scorePanel->Initialization();
    _goalPanel->Initialization();
    Deactivate();
}

Vec2 GameplayHeaderBar::MoveCountPosition() const { return _moveCountText->GetRect().WorldCenter(); }
Vec2 GameplayHeaderBar::GoalPanelArrowPosition() const { return _goalPanel->ArrowPosition(); }
Vec2 GameplayHeaderBar::GetGoalWordPosition(int goalIndex) const { return (*_goalPanel)[goalIndex]; }

// The first goal element found stands for them all; with none found the size is 0.
float GameplayHeaderBar::GoalCountTextSize() const {
    const auto* goal = _goalPanel->GetNode().GetInChildren<GoalElement>();
    return goal ? goal->CountTextSize() : 0;
}

std::vector<Rect> GameplayHeaderBar::CardRects() const {
    std::vector<Rect> rects;
    for (Node* card : {_movesCard.Get(), &_goalPanel->GetNode(), &_scorePanel->GetNode()})
        rects.push_back(ui::RectOf(*card).WorldRect());
    return rects;
}

void GameplayHeaderBar::SetGoalPanelOnBlackPanel(Node& blackPanel) { LiftOnto(_goalPanel->GetNode(), blackPanel); }
// The home is the fixed-size holder that the layout puts around the goal panel.
void GameplayHeaderBar::SetGoalPanelNormal() { PutBack(_goalPanel->GetNode(), *_goalPanelHome); }

void GameplayHeaderBar::Activate() { _background->SetActive(true); }

void GameplayHeaderBar::Deactivate() {
    _background->SetActive(false);
    // The alarm stands beside the background, not inside it, so it has to be switched off
    // separately.
    _remainMoveAlarm->GetNode().SetActive(false);
}

void GameplayHeaderBar::MoveCountUpdate(int moves) { _moveCountText->Set(look::Digits(moves)); }

void GameplayHeaderBar::RemainMoveIsCritical() {
    // The closing clip leaves the alarm switched off, so it must be switched on before each
    // showing. That closing clip is queued to follow the entry clip.
    _remainMoveAlarm->GetNode().SetActive(true);
    _remainMoveAlarm->Play();
    _remainMoveAlarm->PlayQueued(kAlarmOutClip);
}

void GameplayHeaderBar::ShakeTheHeader() { _animation->Play(kShakeClip); }

}  // namespace yumbo
