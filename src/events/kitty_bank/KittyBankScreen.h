// The bank with its coins and its price, and the sheet that explains it.
#pragma once

#include "events/view/GameEventScreen.h"

namespace yumbo {

class KittyBankGameEventController;
namespace look {
class Skin;
class Text;
}  // namespace look
namespace ui {
class Button;
class Image;
class Slider;
}  // namespace ui

class KittyBankScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "KittyBankScreen";
    static constexpr const char* NAME_ANIMATION = "GoPlayScreen";

    void Initialization() override;
    Task<> OnEnter() override;

private:
    friend void LayOut(KittyBankScreen& screen);

    void SetupUI();
    void ShowRemainTime(const std::string& text);
    void OnCloseButton();
    void OnTutorialButton();
    Task<> OnBuyButton();
    Task<> PurchaseEvent();

    Ref<KittyBankGameEventController> _controller;
    Ref<ui::Image> _bankImage;
    Ref<ui::Slider> _slider;
    Ref<look::Text> _coinCountText;
    Ref<look::Text> _remainTimeText;
    Ref<look::Text> _buyText;
    Ref<look::Skin> _buySkin;
};

class KittyBankTutorialScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "KittyBankToturialScreen";

    Task<> OnEnter() override;
    // Called by the opening clip: the sheet cannot be tapped away while the state is 0.
    void SetTapButtonState(int state);

private:
    friend void LayOut(KittyBankTutorialScreen& screen);

    Ref<ui::Button> _tapButton;
};

}  // namespace yumbo
