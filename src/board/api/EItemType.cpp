/*
 * Answers questions about an item type from one constant table, whose row number is the enum's
 * number. Type to name or layer is an index into it, and name to type is a search through it. The
 * table is fixed at compile time, so lookups need no set-up and returned names stay valid.
 */
#include "board/api/EItemType.h"

#include <iterator>

namespace yumbo {
namespace {

struct Kind {
    std::string_view name;
    EItemLayer layer;
};

using enum EItemLayer;

// In the order of EItemType.
constexpr Kind kKinds[] = {
    {"None", Inside},
    {"Null", None},
    {"Bead", Inside},
    {"Ball", Inside},
    {"BombBead", Inside},
    {"Doll", Inside},
    {"Ice", Fill},
    {"Prison", Lock},
    {"Bubble", Transparent},
    {"Lego", Fill},
    {"ColorLego", Fill},
    {"Bomb", Inside},
    {"Rocket", Inside},
    {"Cube", Inside},
    {"FallArrow", None},
    {"Pig", Inside},
    {"Spinner", Fill},
    {"ColorPot", Fill},
    {"ColorChangeableBead", Inside},
    {"Gift", None},
    {"ChocolateRabbit", Inside},
    {"PepsiBox", Fill},
    {"SnowMan", Inside},
    {"Toaster", Fill},
    {"CandyJar", Inside},
    {"BallGenerator", Fill},
    {"ColorPepsiBox", None},
    {"Portal", None},
    {"Pumpkin", Inside},
    {"BubbleGenerator", Fill},
    {"MetalLego", Fill},
    {"UFO", Inside},
    {"RabitGenerator", Fill},
    {"SwapperPig", Inside},
    {"Hanoi", Fill},
    {"ColorToaster", Fill},
    {"Soap", Inside},
    {"FoodThrower", Fill},
    {"Bladder", Inside},
    {"CakePocket", Inside},
    {"Potion", Inside},
    {"Snowy", Fill},
    {"Gum", Inside},
    {"Statue", Fill},
    {"Duck", Inside},
    {"PufferFish", Inside},
    {"JamJar", Fill},
    {"Clock", Fill},
    {"Compass", Inside},
    {"Dragon", Fill},
    {"Safe", Fill},
    {"Chick", Inside},
    {"Firework", Fill},
    {"BirthCake", Inside},
};
// Catches a missing or extra row, but not two swapped rows, which would give both types the wrong
// name and layer.
static_assert(std::size(kKinds) == ITEM_TYPE_COUNT);

const Kind& KindOf(EItemType type) {
    const int index = static_cast<int>(type);
    // A number outside the table, such as -1, gets the Null row: name "Null", layer None.
    return kKinds[index >= 0 && index < ITEM_TYPE_COUNT ? index : static_cast<int>(EItemType::Null)];
}

}  // namespace

EItemLayer LayerOf(EItemType type) { return KindOf(type).layer; }

// These types cover 2 x 2 cells; all of them are Fill items in the table.
bool IsFourCellItem(EItemType type) {
    return type == EItemType::PepsiBox || type == EItemType::Hanoi || type == EItemType::Statue ||
           type == EItemType::Firework || type == EItemType::Dragon;
}

std::string_view ItemTypeName(EItemType type) { return KindOf(type).name; }

// The match is exact, case included: "Bead" gives row 2, "bead" gives nullopt.
std::optional<EItemType> ItemTypeFromName(std::string_view name) {
    for (int i = 0; i < ITEM_TYPE_COUNT; ++i) {
        if (kKinds[i].name == name) return static_cast<EItemType>(i);
    }
    return std::nullopt;
}

}  // namespace yumbo
