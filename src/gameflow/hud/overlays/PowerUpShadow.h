// A button with a power-up's icon that turns up somewhere after a delay, and goes at a tap or the back key.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Sprite;
namespace ui {
class Button;
class Image;
}  // namespace ui

class PowerUpShadow final : public Component {
public:
    // `position` is in the world and `delay` in seconds.
    void ShowPowerUpShadow(Callback<> onClick, const Sprite& icon, Vec2 position, float delay);

private:
    friend void LayOut(PowerUpShadow& shadow);

    void Update() override;
    void OnButtonClick();

    Ref<ui::Button> _powerUpButton;
    Ref<ui::Image> _powerUpImage;
    Callback<> _onClick;
};

}  // namespace yumbo
