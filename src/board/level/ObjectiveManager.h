// Keeps the level's goals, counts collected items toward them and decides when all are met. The level manager owns it.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "board/level/Objective.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace yumbo {

class Item;

class ObjectiveManager : public Object {
public:
    void Initialization();

    // Of two records of one kind only the first makes a goal.
    void SetObjectives(std::span<const ObjectiveData> data);
    // Marks the goals that are met, and tells whether all are.
    bool CheckForObjectivesAchivment();

    // The goal of exactly this kind, or null.
    const IObjective* GetObjectiveState(EItemType itemType, unsigned itemSubType) const;
    // The goal that an item of this kind counts toward: its own, or the one for any sub-type.
    const IObjective* GetObjectiveFor(EItemType itemType, unsigned itemSubType) const;
    std::vector<const IObjective*> GetObjectives() const;

    // A negative count lowers the goal. A goal that is met stays met.
    void AddObjectiveCount(Item& item, int count);
    void AddObjectiveCount(EItemType itemType, unsigned subType, int count);

private:
    void OnItemCollect(Item* item, Vec2 itemPosition);
    Objective* OpenObjectiveFor(EItemType itemType, unsigned itemSubType);
    bool WaitsForAnother(const Objective& objective) const;

    std::deque<Objective> _objectiveList;  // A deque, because listeners keep pointers while it grows.
};

}  // namespace yumbo
