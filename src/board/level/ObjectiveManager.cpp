/*
 * Turns collected items into progress on the goals of a level. SetObjectives builds the list,
 * collecting an item or calling AddObjectiveCount changes a count and tells the display, and
 * CheckForObjectivesAchivment later marks the goals that are met. Counting and marking are
 * separate steps, so a goal at 0 stays open until the next check and can still be raised.
 */
#include "board/level/ObjectiveManager.h"

#include <algorithm>

#include "board/item/Item.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"

namespace yumbo {
namespace {

// From here the display changes a goal's count without a flight.
constexpr Vec2 kNowhere{-1000, -1000};

}  // namespace

void ObjectiveManager::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnItemCollect, Bind(this, &ObjectiveManager::OnItemCollect));
}

void ObjectiveManager::SetObjectives(std::span<const ObjectiveData> data) {
    _objectiveList.clear();
    for (int index = 0; index < std::ssize(data); ++index) {
        if (GetObjectiveState(data[index].ItemType(), data[index].ItemSubType())) continue;
        // The index is the position in the data, gaps included: of the kinds A, A, B the goals get
        // 0 and 2.
        Events().BroadcastEvent(ETypeEvent::OnObjectivesSet, &_objectiveList.emplace_back(data[index], index));
    }
}

bool ObjectiveManager::CheckForObjectivesAchivment() {
    for (Objective& objective : _objectiveList) {
        // A goal at 0 is held back while the goal it depends on still has items to collect.
        if (objective.IsAchive() || objective.RemainCount() > 0 || WaitsForAnother(objective)) continue;
        objective.MarkAsAchive();
        Events().BroadcastEvent(ETypeEvent::OnObjectiveUpdate, objective.Index(), 0);
    }
    // True for an empty list as well.
    return std::ranges::all_of(_objectiveList, &Objective::IsAchive);
}

bool ObjectiveManager::WaitsForAnother(const Objective& objective) const {
    if (!objective.HaveDependency()) return false;
    const ItemData kind = objective.ItemDependency();
    const IObjective* other = GetObjectiveState(kind.ItemType(), kind.ItemSubType());
    // Looks at the other goal's count and not its mark, so the order of the list does not matter.
    // A dependency on a kind that is no goal holds nothing back.
    return other && other->RemainCount() > 0;
}

const IObjective* ObjectiveManager::GetObjectiveState(EItemType itemType, unsigned itemSubType) const {
    const ItemData kind(itemType, static_cast<int>(itemSubType));
    const auto found = std::ranges::find(_objectiveList, kind, &Objective::GetItem);
    return found == _objectiveList.end() ? nullptr : &*found;
}

const IObjective* ObjectiveManager::GetObjectiveFor(EItemType itemType, unsigned itemSubType) const {
    const IObjective* exact = GetObjectiveState(itemType, itemSubType);
    // Sub-type 0 stands for any sub-type.
    return exact ? exact : GetObjectiveState(itemType, 0);
}

// Finds the goal through the const lookup and returns the same element for writing. When an item's
// own goal is achieved the result is null; the goal for any sub-type does not take over.
Objective* ObjectiveManager::OpenObjectiveFor(EItemType itemType, unsigned itemSubType) {
    const IObjective* wanted = GetObjectiveFor(itemType, itemSubType);
    for (Objective& objective : _objectiveList)
        if (&objective == wanted && !objective.IsAchive()) return &objective;
    return nullptr;
}

std::vector<const IObjective*> ObjectiveManager::GetObjectives() const {
    std::vector<const IObjective*> objectives;
    for (const Objective& objective : _objectiveList) objectives.push_back(&objective);
    return objectives;
}

void ObjectiveManager::OnItemCollect(Item* item, Vec2 itemPosition) {
    Objective* objective = OpenObjectiveFor(item->Type(), item->SubType());
    if (!objective) return;
    // A goal waiting at 0 stays at 0, but the display still receives the item.
    if (objective->RemainCount() > 0) objective->DecreaseCount(1);
    Service<IGameHUD>().CollectObjctive(item, objective->Index(), itemPosition, -1);
}

void ObjectiveManager::AddObjectiveCount(Item& item, int count) {
    Objective* objective = OpenObjectiveFor(item.Type(), item.SubType());
    if (!objective) return;
    Service<IGameHUD>().CollectObjctive(&item, objective->Index(), kNowhere, count);
    objective->IncreaseCount(count);
}

void ObjectiveManager::AddObjectiveCount(EItemType itemType, unsigned subType, int count) {
    Objective* objective = OpenObjectiveFor(itemType, subType);
    if (!objective) return;
    // For a change without an item at hand, so the display gets only the index and the count.
    Service<IGameHUD>().CollectObjctive(objective->Index(), count);
    objective->IncreaseCount(count);
}

}  // namespace yumbo
