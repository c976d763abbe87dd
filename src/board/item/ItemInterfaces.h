// What an item may be besides an Item. The cell and the level flow ask for these by casting.
#pragma once

#include <string_view>

#include "board/api/ICellController.h"

namespace yumbo {

// Takes hits from groups cleared beside it.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    // Asked once for each cube of the group that touches the cell, with `isFirstTime` only on the first; a boost asks
    // a lock item with no colour and no cells. On true the cell collects the item.
    virtual bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                             const CellStack* blastedCells) = 0;
};

// Cannot be blasted, and leaves the board at the bottom of its column.
class IInvulnerable {
public:
    virtual ~IInvulnerable() = default;

    // True when the item has left.
    virtual bool ForceCollect(ICellController& collectorCell, bool isEmit) = 0;
};

// Flies to the goal panel itself, instead of having a picture flown for it.
class IObjectiveMover {
public:
    virtual ~IObjectiveMover() = default;

    virtual void StartMovement(Vec2 objectivePosition, int objectiveIndex) = 0;
};

// May be recoloured by a power-up.
class IColorChangeable {
public:
    virtual ~IColorChangeable() = default;

    virtual EColor ItemColor() const = 0;
    virtual void SetItemColor(EColor color) = 0;
    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual void PlayAnimation(std::string_view clipName) = 0;
};

// A bubble, as the visual manager sees it when a copy that it has flown to a cell becomes the real thing.
class IPlantedBubble {
public:
    virtual ~IPlantedBubble() = default;

    virtual void PlayChangeToNormalBubbleAnimation() = 0;
};

// A pocket that a cake can fall into. The refill sends no cake to a full one.
class ICakePocket {
public:
    // The two sub-types of EItemType::CakePocket.
    static constexpr int POCKET_SUB_TYPE = 1;
    static constexpr int CAKE_SUB_TYPE = 2;

    virtual ~ICakePocket() = default;

    virtual bool HasCake() const = 0;
};

}  // namespace yumbo
