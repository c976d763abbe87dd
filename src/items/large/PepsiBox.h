// A fairground booth of ten pins on 2 x 2 cells. Every cube of a group that touches it, and every cell that a boost
// reaches, knocks off one pin, and the goal counts pins. A coloured booth heeds only groups of its colour.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/FourCellItem.h"
#include "items/large/PepsiPiecesShakeAnimation.h"

namespace yumbo {

class PepsiBox : public FourCellItem, public IDestroyable {
public:
    static constexpr const char* SCORE_LIGHT_ANIMATION = "ScoreLight";
    static constexpr const char* kShakeAnimation = "PepsiShake";
    static constexpr std::string_view PARTICLE_NAME = "PepsiBoxParticle";
    static constexpr int kPieces = 10;

    // Wired by the template.
    SpriteRenderer* _header = nullptr;
    std::vector<SpriteRenderer*> _pieceObject;  // The last is knocked off first.
    std::vector<Curve> _shakeAnimationCurves;

    // `None` makes a plain box.
    void SetPieces(int pieceCount, EColor color);
    int PiecesLeft() const { return _pieceCount; }

    EItemType Type() const override {
        return _subType == EColor::None ? EItemType::PepsiBox : EItemType::ColorPepsiBox;
    }
    bool InstanceCollecting() const override { return false; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override;

private:
    void RemovePieces();
    void StartShake();
    const Curve& GetRandomShakeCurve() const;
    void Update() override;

    int _pieceCount = 0;
    EColor _subType = EColor::None;
    std::array<PepsiPiecesShakeAnimation, kPieces> _pepsiPiecesesShake;
};

}  // namespace yumbo
