// The views of products that hold more than coins: packages, and the offers of live events.
#pragma once

#include <deque>

#include "events/api/GameEventType.h"
#include "market/shop/ProductItemUI.h"

namespace yumbo {

namespace ui {
class GridLayout;
}

class PackageItemUI : public ProductItemUI {
public:
    // Whether the view should be shown now.
    virtual bool CheckActivate() { return true; }

protected:
    void LayOut() override;
    void SetupUI() override;

    Ref<look::Text> _titelText;

private:
    Ref<ui::Image> _foreGround;
    Ref<ui::GridLayout> _boosterGrid;
    std::deque<BoosterSection> _boosters;
};

class EventItemUI : public PackageItemUI {
public:
    EventItemUI(GameEventType type, int showOrder) : _gameEventType(type), _showOrder(showOrder) {}

    GameEventType GetGameEventType() const { return _gameEventType; }
    // Its place among the offers at the top of the list.
    int ShowOrder() const { return _showOrder; }

private:
    GameEventType _gameEventType;
    int _showOrder;
};

}  // namespace yumbo
