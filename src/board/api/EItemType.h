#pragma once

#include "board/api/ItemKind.h"

namespace yumbo {

// Every kind of board item. The numbers are stored in packed item values, so they never change: a new kind goes at
// the end, and declares its facts beside its class (board/api/ItemKind.h).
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

}  // namespace yumbo
