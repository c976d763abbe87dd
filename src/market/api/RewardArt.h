// The pictures and names of rewards, for any screen that shows one.
#pragma once

#include <string>

#include "market/api/RewardType.h"

namespace yumbo {

// A sprite name; empty for `None`. `Life` is the heart of unlimited lives.
std::string RewardSprite(RewardType kind);
// A text key; empty for the kinds that no card names.
std::string RewardTitleKey(RewardType kind);

// Chests come in "red", "purple", "orange", "yellow", "teal", "blue", "silver" and "night".
inline constexpr const char* kLevelChestColor = "red";
inline constexpr const char* kStarChestColor = "purple";
inline std::string ChestSprite(const std::string& color) { return "rewards/chest_" + color; }
inline std::string OpenChestSprite(const std::string& color) { return "rewards/chest_open_" + color; }

}  // namespace yumbo
