// Every kind that a level can place, and what each way of striking it does for its goal.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "board/api/EItemType.h"
#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "board/factory/ItemFactory.h"
#include "board/item/Item.h"

namespace yumbo {

// Holds a table of level items with the amount by which each way of striking lowers a goal, and
// helpers that carry a row of it onto a board. RowsAround writes the board's text with the item in
// it, TypeOf works out the item's type from the same text, and FindKind looks that type up on the
// running board. Strike, kStrikes and the counts in a row share one order. Pairs of rows for the
// same item pin the strike at which the goal moves: Chick counts 0 after three strikes and 1 after
// four.
enum class Strike { Match, Rocket, Bomb, Cube, Hammer };

// Keeps the order of the enum, since the place of a strike here is its place in Kind::counted. A
// new strike has to be added to both and to the rows of the table: a row that is left one number
// short still compiles and expects 0 there.
inline constexpr std::array kStrikes{Strike::Match, Strike::Rocket, Strike::Bomb, Strike::Cube, Strike::Hammer};
// More than any row counts, the largest being 10 for PepsiBox, so the strikes of a row never use
// up a goal of this size.
inline constexpr int kGoalSize = 30;

// One row of the table. For example, Firework:1 with 5 times and counts 1, 5, 5, 1, 5 means that
// up to five matches lower the goal by 1 in all, as do cubes, while rockets, bombs or hammers
// lower it by 5.
struct Kind {
    // The item and its goal, as a level writes them. It stands in the bottom row of a board of purple cubes.
    std::string item;
    // The goal may be wider than the item, as CandyJar is for CandyJar:blue, or name something
    // else than the item, as Ball does for BallGenerator.
    std::string goal;
    // Each strike is dealt this many times, or until the item has gone. Matches and cubes are red.
    int times;
    // By how much the goal has then fallen: match, rocket, bomb, cube, hammer.
    std::array<int, kStrikes.size()> counted;
    // Further lines that the level needs for this item, such as the pot statement of a ColorPot.
    // Rows that need none leave it out.
    std::string statements = {};
};

// clang-format off
inline const Kind kKinds[] = {
    {"Ball",                    "Ball",                1, {1, 1, 1, 1, 1}},
    {"Chick",                   "Chick",               3, {0, 0, 0, 0, 0}},
    {"Chick",                   "Chick",               4, {1, 1, 1, 1, 1}},
    {"BirthCake",               "BirthCake",           3, {0, 0, 0, 0, 0}},
    {"BirthCake",               "BirthCake",           4, {1, 1, 1, 1, 1}},
    {"CandyJar:red",            "CandyJar:red",        1, {1, 1, 1, 1, 1}},
    {"CandyJar:blue",           "CandyJar",            1, {0, 1, 1, 0, 1}},
    {"r~",                      "Bubble",              1, {1, 1, 1, 1, 1}},
    {"g~",                      "Bubble",              1, {0, 1, 1, 0, 1}},
    {"g!",                      "Prison",              1, {1, 1, 1, 1, 1}},
    {"Ice",                     "Ice",                 1, {1, 1, 1, 1, 1}},
    {"Lego/2",                  "Lego",                4, {1, 1, 1, 1, 1}},
    {"ColorLego:blue/1",        "ColorLego",           4, {0, 1, 1, 0, 1}},
    {"MetalLego",               "MetalLego",           1, {0, 1, 1, 0, 1}},
    {"ColorChangeableBead:red", "ColorChangeableBead", 1, {1, 1, 1, 1, 1}, "group ? purple cycle=red,blue"},
    {"Doll:3",                  "Doll:3",              1, {1, 1, 1, 1, 1}},
    {"Dragon",                  "Dragon",              1, {1, 1, 1, 1, 0}},
    {"Bladder:red",             "Bladder:red",         2, {1, 1, 1, 1, 1}},
    {"Bladder:blue",            "Bladder",             2, {0, 1, 1, 0, 1}},
    {"CakePocket:1",            "CakePocket",          1, {0, 0, 0, 0, 0}},
    {"CakePocket:2",            "CakePocket",          1, {0, 0, 0, 0, 0}},
    {"Clock",                   "Clock",               2, {1, 1, 1, 1, 1}},
    {"Compass:4",               "Compass",             1, {1, 1, 1, 1, 1}},
    {"Compass:2",               "Compass",             1, {0, 1, 1, 0, 1}},
    {"Duck:1",                  "Duck",                1, {1, 1, 1, 1, 1}},
    {"Duck:2",                  "Duck",                2, {1, 1, 1, 1, 0}},
    {"Firework:1",              "Firework",            5, {1, 5, 5, 1, 5}},
    {"Firework:2",              "Firework",            5, {1, 4, 4, 1, 4}},
    {"BallGenerator",           "Ball",                3, {0, 0, 0, 0, 0}},
    {"BubbleGenerator",         "Bubble",              3, {0, 0, 0, 0, 0}},
    {"FoodThrower",             "Doll:4",              3, {0, 0, 0, 0, 0}},
    {"Lego",                    "Lego",                1, {1, 1, 1, 1, 1}},
    {"Lego/4",                  "Lego",                4, {0, 0, 0, 0, 0}},
    {"Lego/4",                  "Lego",                5, {1, 1, 1, 1, 1}},
    {"ColorLego:red/1",         "ColorLego:red",       2, {1, 1, 1, 1, 1}},
    {"ColorLego:blue",          "ColorLego",           1, {0, 1, 1, 0, 1}},
    {"MetalLego",               "MetalLego",           1, {0, 1, 1, 0, 1}},
    {"Gum",                     "Gum",                 1, {0, 0, 0, 0, 0}},
    {"Gum",                     "Gum",                 2, {1, 1, 1, 1, 1}},
    {"Pig/3",                   "Pig",                 2, {0, 0, 0, 0, 0}},
    {"Pig/3",                   "Pig",                 3, {0, 1, 1, 0, 1}},
    {"Pumpkin",                 "Pumpkin",             2, {0, 0, 0, 0, 0}},
    {"Pumpkin",                 "Pumpkin",             3, {1, 1, 1, 1, 1}},
    {"Safe",                    "Safe",                1, {0, 0, 0, 0, 0}},
    {"Safe",                    "Safe",                2, {1, 1, 1, 1, 1}},
    {"Snowy",                   "Snowy",               3, {0, 0, 0, 0, 0}},
    {"Snowy",                   "Snowy",               4, {1, 1, 1, 1, 1}},
    {"Hanoi:4",                 "Hanoi",               5, {1, 4, 4, 1, 4}},
    {"PepsiBox",                "PepsiBox",           10, {10, 10, 10, 10, 10}},
    {"PepsiBox:red",            "ColorPepsiBox",       1, {1, 2, 2, 1, 1}},
    {"PepsiBox:blue",           "ColorPepsiBox",       1, {0, 2, 2, 0, 1}},
    {"Statue",                  "Statue",              2, {0, 0, 0, 0, 0}},
    {"Statue",                  "Statue",              3, {0, 1, 1, 0, 1}},
    {"JamJar",                  "JamJar",              1, {1, 1, 1, 1, 1}},
    {"BombBead:red/9",          "BombBead",            1, {0, 0, 0, 0, 0}},
    {"Spinner:4",               "Spinner:4",           4, {0, 1, 1, 0, 1}},
    {"Spinner:5",               "Spinner",             4, {0, 0, 0, 0, 0}},
    {"ColorPot:red",            "ColorPot:red",        1, {1, 1, 1, 1, 1}, "pot green*1"},
    {"ColorPot:blue",           "ColorPot",            1, {0, 1, 1, 0, 1}, "pot Lego*1"},
    {"Potion",                  "Potion",              1, {0, 0, 0, 0, 0}},
    {"Potion",                  "Potion",              2, {1, 1, 1, 1, 1}},
    {"ChocolateRabbit",         "ChocolateRabbit",     1, {0, 0, 0, 0, 0}},
    {"ChocolateRabbit",         "ChocolateRabbit",     2, {1, 1, 1, 1, 1}},
    {"RabitGenerator",          "ChocolateRabbit",     3, {0, 0, 0, 0, 0}},
    {"SwapperPig",              "SwapperPig",          1, {0, 1, 1, 0, 1}},
    {"PufferFish",              "PufferFish",          1, {1, 1, 1, 1, 0}},
    {"UFO",                     "UFO",                 1, {0, 0, 0, 0, 0}},
    {"UFO",                     "UFO",                 2, {1, 1, 1, 1, 1}},
    {"Toaster",                 "Toaster",             3, {3, 3, 3, 3, 3}},
    {"ColorToaster:red",        "Toaster",             2, {2, 2, 2, 2, 2}},
    {"ColorToaster:blue",       "Toaster",             2, {0, 2, 2, 0, 2}},
    {"SnowMan",                 "SnowMan",             1, {1, 1, 1, 1, 1}},
    {"Soap",                    "Soap",                1, {1, 1, 1, 1, 1}},
};
// clang-format on

inline void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.item; }

// Takes the word before the first colon or slash, so ColorLego:blue/1 is looked up as ColorLego. A
// text with neither, such as Ice, is looked up whole.
inline EItemType TypeOf(const Kind& kind) {
    // The marks at the end are tested before the name, because the letter in front of them is not
    // the name of the type wanted here: g~ gives Bubble and g! gives Prison.
    if (kind.item.ends_with('~')) return EItemType::Bubble;
    if (kind.item.ends_with('!')) return EItemType::Prison;
    // Null for a word that no kind declares, which the test of the declarations names.
    return ItemTypeFromName(kind.item.substr(0, kind.item.find_first_of(":/"))).value_or(EItemType::Null);
}

inline std::string RowsAround(const Kind& kind) {
    // An item of four cells is written into all four places of a two by two block, and any other
    // stands alone among purple cubes. For an item X the bottom row is then "p p p X X p p" or "p
    // p p X p p p".
    const std::string other = IsFourCellItem(TypeOf(kind)) ? kind.item : "p";
    return fmt::format(
        "p p p p p p p\n"
        "p p p p p p p\n"
        "p p p {1} {1} p p\n"
        "p p p {0} {1} p p",
        kind.item, other);
}

// Needs a board in play, as it reads the grid service. The first match in the order of PLAY_CELLS
// is given.
inline std::optional<GridIndex> FindKind(EItemType type) {
    for (GridIndex at : PLAY_CELLS) {
        const ICellController& cell = BoardServices::Grid().GetCell(at);
        // Either item may be null and is then passed over. In a locked cell the fill item matches
        // whatever type is asked for, so a row such as g! can be found by its lock even where the
        // item inside has another type.
        for (const Item* item : {cell.LastItem(), cell.TransparentItem()})
            if (item && (item->Type() == type || (cell.IsLock() && item == cell.FillItem()))) return at;
    }
    // After a strike this can simply mean that the item has gone.
    return std::nullopt;
}

}  // namespace yumbo
