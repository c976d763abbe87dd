// Keeps the four parts of a dragon together. The parts share it.
#pragma once

#include <array>

namespace yumbo {

class Dragon;
class IGridManager;

class MotherDragon {
public:
    void SetInsideDragon(Dragon& dragon, int metaType) { _insideDragons.at(metaType - 1) = &dragon; }

    // Drops the dragon as far as it can go, and lets what stood on it follow.
    void MoveDragons(IGridManager& gridManager) const;
    // Takes all parts but the leader off the board.
    void DestroyInsideDragons() const;

private:
    int GetMaxYIndex(const IGridManager& gridManager) const;

    std::array<Dragon*, 4> _insideDragons{};
};

}  // namespace yumbo
