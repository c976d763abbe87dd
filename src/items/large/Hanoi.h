// A tower of four to six rings on 2 x 2 cells. The top ring yields to a group of its colour, or to any boost, and
// counts for the goal. The item is the pedestal and the rules; the rod and rings are a HanoiTower, which outlives it
// until the last ring has landed.
#pragma once

#include <span>

#include "board/api/EItemType.h"
#include "items/common/FourCellItem.h"

namespace yumbo {

class HanoiTower;

class Hanoi : public FourCellItem, public IDestroyable, public IObjectiveMover {
public:
    static constexpr std::string_view HANOI_PARTICLE_NAME = "HanoiParticle";
    static constexpr int kMinPieces = 4;
    static constexpr std::array HANOI_PIECES_OBJECT_NAME{"Hanoi4Pieces", "Hanoi5Pieces", "Hanoi6Pieces"};
    static constexpr int kMaxPieces = kMinPieces + HANOI_PIECES_OBJECT_NAME.size() - 1;

    // From the top ring down.
    static std::span<const EColor> RingColors(int pieceCount);

    void SetPieces(int pieceCount);
    bool NeedsColor(EColor color) const { return PiecesLeft() > 0 && color == _myColors[_currentPiece]; }
    int PiecesLeft() const { return static_cast<int>(_myColors.size()) - _currentPiece; }

    EItemType Type() const override { return EItemType::Hanoi; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void StartMovement(Vec2 objectivePosition, int objectiveIndex) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetPosition(Vec2 position) override;
    void ChangeLayer(SortingLayer layer) override;

private:
    void RemovePiece();
    void OnDisable() override;

    HanoiTower* _hanoiTower = nullptr;
    std::span<const EColor> _myColors;
    int _currentPiece = 0;
};

}  // namespace yumbo
