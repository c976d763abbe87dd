// Breaks beside a group only on the side that its arrow points to, or under any boost. After every move the arrow makes
// a quarter turn clockwise.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "engine/anim/Tween.h"
#include "items/common/BoardItem.h"

namespace yumbo {

enum class DirectionType { None, North, East, South, West };

struct CompassDirections {
    DirectionType _directionType;
    float _arrowEulerAngle;
    Node* _directionSprite;  // The mark that is lit while the arrow points this way.
};

class Compass : public BoardItem, public IDestroyable {
public:
    static constexpr std::string_view COMPASS_PARTICLE = "CompassParticle";

    // Wired by the template.
    Node* _arrowTransform = nullptr;
    std::vector<CompassDirections> _directionSprites;

    void Initialize(int itemSubType);

    EItemType Type() const override { return EItemType::Compass; }
    int SubType() const override { return static_cast<int>(_currentDirection); }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }

private:
    DirectionType GetDirectionOfCell(const ICellController& blastedCell) const;
    Node& MarkOf(DirectionType direction) const;
    void SetCompassView();
    void ChangeCompassState();
    void ChangeCompassView(DirectionType perviousDirection);
    void ArrowAnimation();
    void LightingAnimation(DirectionType perviousDirection);

    DirectionType _currentDirection = DirectionType::North;
    Tween _arrowAnimSequence;
    Tween _lightingSequence;
};

}  // namespace yumbo
