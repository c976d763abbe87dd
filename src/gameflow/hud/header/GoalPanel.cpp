/*
 * Hands each announced goal the next free slot and keeps the number that slot shows. Loading a
 * level clears the counts, each objective then adds one, and later updates change them by index.
 * The size of _objectivesCount is thus also the number of slots in use.
 */
#include "gameflow/hud/header/GoalPanel.h"

#include "board/level/Objective.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/IEventManager.h"
#include "gameflow/hud/GoalSprite.h"
#include "gameflow/hud/header/GoalElement.h"

namespace yumbo {

void GoalPanel::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &GoalPanel::ResetGoalPanel));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] { GetNode().SetActive(false); }));
    Events().ListenToEvent(ETypeEvent::OnObjectiveUpdate, Bind(this, &GoalPanel::UpdateGoal));
    Events().ListenToEvent(ETypeEvent::OnObjectivesSet, Bind(this, &GoalPanel::SetObjective));
    GetNode().SetActive(false);
}

Vec2 GoalPanel::ArrowPosition() const { return ui::RectOf(*_arrowRect).WorldCenter(); }

Vec2 GoalPanel::operator[](int goalIndex) const { return _goalElement.at(goalIndex)->Position(); }

void GoalPanel::ResetGoalPanel() {
    _objectivesCount.clear();
    for (const auto& element : _goalElement) element->GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void GoalPanel::SetObjective(Objective* objective) {
    // The size before the push is the index of the next free slot: the first goal takes 0, the
    // second 1.
    GoalElement& element = *_goalElement.at(_objectivesCount.size());
    _objectivesCount.push_back(objective->RemainCount());
    element.SetObjective(*objective);
    // Setting the sprite hides the tick and shows the number, so it must come before the count,
    // which may bring the tick back.
    element.SetGoalSprite(GoalSprite(*objective));
    element.SetGoalCount(objective->RemainCount());
}

void GoalPanel::UpdateGoal(int index, int amount) {
    // A flight from the last level may land while the next one loads.
    if (index >= std::ssize(_objectivesCount)) return;
    int& count = _objectivesCount.at(index);
    // Never drops below zero: 2 with an amount of -3 shows 0.
    count = std::max(0, count + amount);
    _goalElement[index]->SetGoalCount(count);
    if (amount == -1) _goalElement[index]->PlayEffect();
}

}  // namespace yumbo
