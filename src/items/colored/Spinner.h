// A fixed wheel with one piece for each of its colours. A group puts out the piece of its colour, a boost any one, and
// the wheel breaks with the last.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class ParticleSystem;

class Spinner : public BoardItem, public IDestroyable {
public:
    static constexpr const char* kRotateAnimation = "SpinnerRotate";

    // Wired by the template.
    std::vector<Node*> _pieces;  // Four to six markers; each covers a piece that has been hit.
    ParticleSystem* _piecesParticle = nullptr;

    static std::string DestroyEffectName(int piecesCount);

    void ResetPieces();
    int PiecesCount() const { return static_cast<int>(_pieces.size()); }
    bool NeedsColor(EColor color) const { return std::ranges::count(_myColors, color) > 0; }
    int PiecesLeft() const { return static_cast<int>(_myColors.size()); }

    EItemType Type() const override { return EItemType::Spinner; }
    int SubType() const override { return PiecesCount(); }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(PiecesCount()); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex) + kRaisedOrder); }

private:
    std::span<const EColor> AllColors() const;
    bool RemoveColor(EColor color) { return std::erase(_myColors, color) > 0; }
    void BlastItem(EColor blasterColor);

    std::vector<EColor> _myColors;  // Not hit yet.
};

}  // namespace yumbo
