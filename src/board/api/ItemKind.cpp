/*
 * Gathers the declared item kinds into one table, indexed by the number of their EItemType, and
 * answers lookups from it. The first lookup builds the table and throws if a number is negative or
 * declared twice. LayerOf, IsFourCellItem and ItemTypeName use a default entry for an undeclared
 * number, whereas FindItemKind returns null.
 */
#include "board/api/ItemKind.h"

#include <stdexcept>

#include <fmt/format.h>

#include "board/RegisterBoard.h"
#include "items/RegisterItems.h"

namespace yumbo {
namespace {

constexpr int kNullNumber = 1;

int Number(EItemType type) { return static_cast<int>(type); }

// Made once, on first use, from the declarations of the board and of the items. They hold no state of a world, so the
// level tools read levels without one.
struct Catalogue {
    Catalogue() {
        ItemKindList declared;
        DeclareBoardKinds(declared);
        DeclareItemKinds(declared);
        for (const ItemKind& kind : declared) {
            const int number = Number(kind.type);
            if (number < 0) throw std::logic_error(fmt::format("{} has no number", kind.word));
            // Declarations may come in any order: number 7 grows a table of 3 slots to 8, and the
            // slots skipped stay empty until their own kinds arrive.
            if (number >= std::ssize(kinds)) kinds.resize(number + 1);
            if (kinds[number]) throw std::logic_error(fmt::format("Kind {} is declared twice", number));
            kinds[number] = kind;
        }
        for (const std::optional<ItemKind>& kind : kinds)
            if (kind) ordered.push_back(*kind);
    }

    const ItemKind& Of(EItemType type) const {
        const int number = Number(type);
        if (number >= 0 && number < std::ssize(kinds) && kinds[number]) return *kinds[number];
        // at() checks only that the slot exists, so a kind with this number must be declared.
        return *kinds.at(kNullNumber);
    }

    std::vector<std::optional<ItemKind>> kinds;  // By number.
    ItemKindList ordered;
};

const Catalogue& Kinds() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

std::span<const ItemKind> ItemKinds() { return Kinds().ordered; }

// The pointer stays valid, since the table is not changed once it is built.
const ItemKind* FindItemKind(EItemType type) {
    const auto& kinds = Kinds().kinds;
    const int number = Number(type);
    return number >= 0 && number < std::ssize(kinds) && kinds[number] ? &*kinds[number] : nullptr;
}

EItemLayer LayerOf(EItemType type) { return Kinds().Of(type).layer; }

bool IsFourCellItem(EItemType type) { return Kinds().Of(type).coversFourCells; }

std::string_view ItemTypeName(EItemType type) { return Kinds().Of(type).word; }

std::optional<EItemType> ItemTypeFromName(std::string_view name) {
    for (const ItemKind& kind : ItemKinds())
        if (kind.word == name) return kind.type;
    return std::nullopt;
}

}  // namespace yumbo
