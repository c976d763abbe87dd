// The shop as a screen of its own, for popups whose player is short of coins. It holds its own copy of the shop's list.
#pragma once

#include "framework/screens/FUIElement.h"
#include "market/api/IGameShopScreen.h"

namespace yumbo {

class Animation;
class ShopMainMenu;
namespace look {
class Text;
}

class GameShopScreen final : public FUIElement, public IGameShopScreen {
public:
    static void LayOut(GameShopScreen& screen);

    void Initialization() override;
    Task<> OnEnter() override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override { Close(); }

    void Init(Callback<> callBackClose) override { _callBackClose = std::move(callBackClose); }
    void OnCloseScreen();

private:
    static constexpr const char* kEnterClip = "Enter";
    static constexpr const char* kExitClip = "Exit";
    static constexpr float kExitSeconds = 0.25f;

    void OnDisable() override { _isShowing = false; }
    Task<> OnClosing() override;
    // The close action runs once the shop has gone, whether by its button or the back key.
    Callback<> TakeCallOnceClosed() override { return std::exchange(_callBackClose, {}); }
    void ShowCoins();

    Ref<ShopMainMenu> _mainShop;
    Ref<look::Text> _coins;
    Ref<Animation> _animation;
    Callback<> _callBackClose;
    bool _isShowing = false;
};

}  // namespace yumbo
