// Asks the player to rate the game in the store. The play button opens it after a run of wins, until the player has.
#pragma once

#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class RateUsScreen final : public MenuPopup {
public:
    static constexpr const char* SCREEN_NAME = "RateUsScreen";

    RateUsScreen() : MenuPopup(0.267f) {}

private:
    friend void LayOut(RateUsScreen& screen);

    void RateUs();
    void OnClose();
};

}  // namespace yumbo
