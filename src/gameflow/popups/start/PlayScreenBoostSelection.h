// One of the three boosts on a level-start popup: locked, or a switch for bringing it into the level. With none left it
// leads to the purchase screen.
#pragma once

#include "board/api/ItemEnums.h"
#include "engine/scene/Component.h"

namespace yumbo {

namespace look {
class Text;
}
namespace ui {
class Button;
}

class PlayScreenBoostSelection final : public Component {
public:
    explicit PlayScreenBoostSelection(EBoostType boostType) : _boostType(boostType) {}

    // `onTryToBuy` runs before the purchase screen opens.
    void Initialization(Callback<> onTryToBuy);
    // Locked or deselected, as at the start.
    void SetData();
    Task<> OnSelect();

private:
    friend void LayOut(PlayScreenBoostSelection& toggle);

    void OnBoostButtonClick();
    void SetLockBoostState();
    void SetSelected(bool selected);
    void UpdateBoostCountText();

    EBoostType _boostType;
    bool _isSelected = false;
    Ref<ui::Button> _selectButton;
    Ref<Node> _lockedLook;
    Ref<Node> _selectedLook;
    Ref<Node> _deselectedLook;
    Ref<look::Text> _boostCount;
    Callback<> _tryToBuyAction;
};

}  // namespace yumbo
