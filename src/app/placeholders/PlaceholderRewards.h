// Takes the place of the reward-controller factory and of the reward collection until they are built.
#pragma once

#include "engine/core/Object.h"

namespace yumbo {

class PlaceholderRewards final : public Object {};

}  // namespace yumbo
