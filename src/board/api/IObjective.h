// One goal of the running level: a kind of item and how many of it are still to collect. Goals belong to the level
// manager and last until the next level starts.
#pragma once

#include "board/api/ItemData.h"

namespace yumbo {

class IObjective {
public:
    virtual ~IObjective() = default;

    virtual int RemainCount() const = 0;
    // The goal's slot in the goal panel.
    virtual int Index() const = 0;
    // Set only once the board has settled, so it can lag behind a count of zero.
    virtual bool IsAchive() const = 0;
    virtual bool HaveDependency() const = 0;
    // The kind whose goal has to be finished before this one counts as met.
    virtual ItemData ItemDependency() const = 0;
    virtual ItemData GetItem() const = 0;

    virtual void DecreaseCount(int amount) = 0;
    virtual void MarkAsAchive() = 0;
    virtual void IncreaseCount(int amount) = 0;
};

}  // namespace yumbo
