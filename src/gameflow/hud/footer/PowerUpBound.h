// One power-up slot of the footer. A tap only asks for the power-up; the power-up manager decides what follows.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

namespace look {
class Text;
}
namespace ui {
class Button;
class Image;
}  // namespace ui

class PowerUpBound final : public Component {
public:
    explicit PowerUpBound(EPowerUpType type) : _powerUpType(type) {}

    EPowerUpType TypePowerup() const { return _powerUpType; }
    Vec2 Position() const;

    void ShowLocked();
    void ShowUnlocked(int count);
    // None left shows a plus: the offer to buy.
    void SetCount(int count);

    // Moves the slot, without its count, onto `parent`, and back.
    void Raise(Node& parent);
    void Lower();

private:
    friend void LayOut(PowerUpBound& slot);

    void SetLocked(bool locked);
    void OnClick();

    EPowerUpType _powerUpType;
    Ref<Node> _home;
    Ref<ui::Button> _powerUpButton;
    Ref<Node> _lockedLook;
    Ref<Node> _backgroundSprite;
    Ref<ui::Image> _iconSprite;
    Ref<Node> _countBadge;
    Ref<look::Text> _countLabel;
};

}  // namespace yumbo
