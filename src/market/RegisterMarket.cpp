#include "market/RegisterMarket.h"

#include "framework/screens/ScreenRegistry.h"
#include "market/chests/ChestBoxScreen.h"
#include "market/chests/ChestRewardScreen.h"

namespace yumbo {

void RegisterMarket() {
    RegisterScreen<ChestBoxScreen>(ChestBoxScreen::NAMESCREEN, ChestBoxScreen::LayOut);
    RegisterScreen<ChestRewardScreen>(ChestRewardScreen::ScreenName, ChestRewardScreen::LayOut);
}

}  // namespace yumbo
