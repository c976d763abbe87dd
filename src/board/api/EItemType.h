#pragma once

#include <optional>
#include <string_view>

namespace yumbo {

// Every kind of board item. The numbers are stored in packed item values, so they never change.
enum class EItemType {
    None,
    Null,
    Bead,
    Ball,
    BombBead,
    Doll,
    Ice,
    Prison,
    Bubble,
    Lego,
    ColorLego,
    Bomb,
    Rocket,
    Cube,
    FallArrow,
    Pig,
    Spinner,
    ColorPot,
    ColorChangeableBead,
    Gift,
    ChocolateRabbit,
    PepsiBox,
    SnowMan,
    Toaster,
    CandyJar,
    BallGenerator,
    ColorPepsiBox,
    Portal,
    Pumpkin,
    BubbleGenerator,
    MetalLego,
    UFO,
    RabitGenerator,
    SwapperPig,
    Hanoi,
    ColorToaster,
    Soap,
    FoodThrower,
    Bladder,
    CakePocket,
    Potion,
    Snowy,
    Gum,
    Statue,
    Duck,
    PufferFish,
    JamJar,
    Clock,
    Compass,
    Dragon,
    Safe,
    Chick,
    Firework,
    BirthCake
};

inline constexpr int ITEM_TYPE_COUNT = static_cast<int>(EItemType::BirthCake) + 1;

// The layer of a cell that a kind is made for. `None`: level data cannot place the kind.
enum class EItemLayer { None, Inside, Fill, Transparent, Lock };

EItemLayer LayerOf(EItemType type);

// True for the kinds that cover 2 x 2 cells and are given as four pieces.
bool IsFourCellItem(EItemType type);

std::string_view ItemTypeName(EItemType type);
std::optional<EItemType> ItemTypeFromName(std::string_view name);

}  // namespace yumbo
