// Shows how long the next life is away, and sells a refill. One class serves the menu's popup and the one inside a
// level; closing that one leaves the level.
#pragma once

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class OutOfLivesScreen final : public LevelPopup {
public:
    OutOfLivesScreen() : LevelPopup(0.2f) {}

    void Initialization() override;
    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

    void SetHeartTimer(const std::string& text);
    // Tells the heart manager that its timer is no longer watched.
    void CloseScreen();

private:
    friend void LayOut(OutOfLivesScreen& screen);

    static constexpr int kRefillPrice = 100;
    static constexpr int kRefillLives = 5;

    void SetHeartTime(int minutes, int seconds);
    void ShowHeartCount();
    void OnRefillLives();
    void BuyHeartByCoin();
    void FreeLivesButton();
    void OnCloseScreen();
    void OpenThisScreen();

    Ref<look::Text> _heartTimer;
    Ref<look::Text> _countHeart;
};

}  // namespace yumbo
