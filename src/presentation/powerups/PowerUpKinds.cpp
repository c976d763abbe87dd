// The power-ups, one row each, in the order of EPowerUpType.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "player/api/Unlocks.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {
namespace {

using enum EPowerUpType;

// clang-format off
constexpr std::array kPowerUps{
    PowerUpKind{.type = Hammer, .name = "Hammer", .unlockLevel = HAMMER_UNLOCK_LEVEL, .price = 100,
                .picture = "rewards/hammer", .nameKey = "Hammer", .descriptionKey = "HummerDiscription",
                .tutorial = "HammerTutorial"},
    PowerUpKind{.type = PizzaCutter, .name = "PizzaCutter", .unlockLevel = PIZZA_UNLOCK_LEVEL, .price = 300,
                .picture = "rewards/pizza_cutter", .nameKey = "PizzaCutter", .descriptionKey = "PizzaCutterDiscription",
                .tutorial = "PizzaCutterTutorial"},
    PowerUpKind{.type = Oven, .name = "Oven", .unlockLevel = OVEN_UNLOCK_LEVEL, .price = 300,
                .picture = "rewards/oven", .nameKey = "Oven", .descriptionKey = "OvenDiscription",
                .tutorial = "OvenTutorial"},
    PowerUpKind{.type = Mixer, .name = "Mixer", .unlockLevel = MIXER_UNLOCK_LEVEL, .price = 400,
                .picture = "rewards/mixer", .nameKey = "Mixer", .descriptionKey = "MixerDiscription",
                .tutorial = "MixerTutorial"},
    PowerUpKind{.type = Sauce, .name = "Sauce", .unlockLevel = SAUCE_UNLOCK_LEVEL, .price = 200,
                .picture = "rewards/sauce", .nameKey = "Sauce", .descriptionKey = "SauceDicription",
                .tutorial = "SauceTutorial"},
};
// clang-format on

}  // namespace

// The span views a constant array that lives for the whole run, so pointers and references into it
// stay valid. The row order matters to callers: the sprite database numbers its power-up pictures
// by row, and UnlockNext stops at the first row above the player's level, so a lower unlock level
// placed further down would be held back.
std::span<const PowerUpKind> PowerUpKinds() { return kPowerUps; }

// Searches by the type field instead of indexing by number, and the reference points into the
// table itself.
const PowerUpKind& PowerUpKindOf(EPowerUpType type) {
    const auto* found = std::ranges::find(kPowerUps, type, &PowerUpKind::type);
    if (found == kPowerUps.end()) throw std::out_of_range("A power-up without a row in the table of power-ups");
    return *found;
}

// Compares the whole name, case included: "PizzaCutter" finds its row, while "pizzacutter" gives
// null. The text keys for translation play no part here.
const PowerUpKind* FindPowerUpKind(std::string_view name) {
    const auto* found = std::ranges::find(kPowerUps, name, &PowerUpKind::name);
    return found == kPowerUps.end() ? nullptr : found;
}

}  // namespace yumbo
