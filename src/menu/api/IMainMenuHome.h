// What the episodes, tutorials and tournaments need of the home page.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

class Node;
class Sprite;

class IMainMenuHome {
public:
    virtual ~IMainMenuHome() = default;

    virtual void SetBackground(const Sprite& sprite) = 0;
    // In world units.
    virtual Vec2 DailyPosition() const = 0;
    virtual void UseDailyBonus() = 0;
    // Shows the daily button under `parent`; null hides it and puts it back.
    virtual void SetDailyParnet(Node* parent) = 0;
    // Refreshes the rank on the star tournament's button.
    virtual void UpdateIcon(bool isShowHint) = 0;
};

}  // namespace yumbo
