// What the game knows of each kind of item beyond its class: the word that level files use for it, the layer it is made
// for, its goal picture and whether a card introduces it. Each kind declares these once, in the registration file
// beside its class (`Declare...` there), and the lookups below are made from those declarations. This header names
// EItemType without its members, so that adding a kind rebuilds only the files that name one.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace yumbo {

enum class EItemType;

// The layer of a cell that a kind is made for. `None`: level data cannot place the kind.
enum class EItemLayer { None, Inside, Fill, Transparent, Lock };

// Where the goal panel finds a kind's picture: an entry of a collection of the sprite database, to which some kinds add
// their sub-type and a few choose by it.
struct GoalPicture {
    std::string_view collection;  // Empty for a kind that shows none.
    int entry = 0;
    bool addsSubType = false;
    int (*choose)(int subType) = nullptr;
    bool isDeclared = false;

    int EntryFor(int subType) const { return choose ? choose(subType) : entry + (addsSubType ? subType : 0); }
};

// The collection of goal pictures that several kinds share.
inline constexpr std::string_view kOtherItemSprites = "OtherItemSprite";

constexpr GoalPicture GoalEntry(std::string_view collection, int entry = 0) {
    return {.collection = collection, .entry = entry, .isDeclared = true};
}
constexpr GoalPicture GoalBySubType(std::string_view collection, int offset = 0) {
    return {.collection = collection, .entry = offset, .addsSubType = true, .isDeclared = true};
}
constexpr GoalPicture GoalChosenBy(std::string_view collection, int (*choose)(int subType)) {
    return {.collection = collection, .choose = choose, .isDeclared = true};
}
inline constexpr GoalPicture kNoGoalPicture{.isDeclared = true};

// How the campaign brings a kind to the board. Levels place an `Introduced` kind, and a card introduces it where it
// first appears (the tutorial configuration names it); they place a `WithoutCard` kind with no card, as cubes. No level
// places a `NotPlaced` kind: the board makes it only during play, or it is no item at all.
enum class ECard { Undeclared, Introduced, WithoutCard, NotPlaced };

struct ItemKind {
    EItemType type;
    std::string_view word;  // In level files, goals and the driver's state.
    EItemLayer layer = EItemLayer::None;
    ECard card = ECard::Undeclared;
    GoalPicture goal;
    bool coversFourCells = false;  // Given as four pieces, 2 x 2.
};

using ItemKindList = std::vector<ItemKind>;

// Every declared kind, in the order of EItemType. The numbers run from 0 without a gap.
std::span<const ItemKind> ItemKinds();
// Null for a number that no kind declares.
const ItemKind* FindItemKind(EItemType type);

EItemLayer LayerOf(EItemType type);
bool IsFourCellItem(EItemType type);
std::string_view ItemTypeName(EItemType type);
std::optional<EItemType> ItemTypeFromName(std::string_view name);

}  // namespace yumbo
