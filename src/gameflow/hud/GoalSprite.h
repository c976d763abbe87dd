#pragma once

#include "board/api/IObjective.h"
#include "framework/locator/CServiceLocator.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

// The picture that stands for a goal wherever goals are listed.
inline Sprite GoalSprite(const IObjective& goal) {
    return Service<ISpriteDataBase>().GetItemSprite(goal.GetItem().ItemType(), goal.GetItem().ItemSubType());
}

}  // namespace yumbo
