// Sells three of one power-up during a level, or three of one boost before it. It keeps its offer while the player is
// away in the shop, and comes back with it.
#pragma once

#include <variant>

#include "board/api/ItemEnums.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/popups/common/LevelPopup.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class Sprite;
struct HelperTexts;
namespace ui {
class Image;
}

class BuyPowerUpScreen final : public LevelPopup, public IBuyPowerUpScreen {
public:
    BuyPowerUpScreen() : LevelPopup(0.276f) {}

    void Initialization() override;
    void OnCancelButtonClick() override;

    void Init(EPowerUpType type) override;
    void InitForBoost(EBoostType type, const Sprite& sprite);

private:
    friend void LayOut(BuyPowerUpScreen& screen);

    void ShowOffer(const HelperTexts& texts, const Sprite& sprite, int price);
    Task<> BuyPowerUpByCoin();
    Task<> BuyBoost(EBoostType type);
    void BuyPowerUp(EPowerUpType type);
    void ReportPurchase(const HelperTexts& texts, const char* reason) const;
    void OnCloseScreen();
    Task<> Decline();
    void BuyPackage() { _buyPackage = true; }
    void OpenThisScreen();
    Task<> OpenPlayScreen(EBoostType boost);

    std::variant<EPowerUpType, EBoostType> _onSale;
    int _countCoin = 0;
    // Something was bought in the shop that this screen opened.
    bool _buyPackage = false;
    Ref<ui::Image> _powerUpSprite;
    Ref<look::Text> _powerUpDescription;
    Ref<look::Text> _powerUpPrice;
};

}  // namespace yumbo
