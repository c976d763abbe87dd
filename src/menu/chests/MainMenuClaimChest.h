// The screen on which the level chest or the star chest is opened. The chest is spent by the time it shows; its
// contents are granted by the Claim button.
#pragma once

#include "market/chests/ChestOpeningScreen.h"

namespace yumbo {

enum class EChestType { FOOD, STAR };

class MainMenuClaimChest final : public ChestOpeningScreen {
public:
    static constexpr const char* ScreenName = "ClaimChest";
    static void LayOut(MainMenuClaimChest& screen);

    MainMenuClaimChest() : ChestOpeningScreen(ScreenName, 0, LivesCount::Lives) {}
    // Draws the contents.
    void SetType(EChestType chestType);

private:
    void OnClaim() override;
    void OnClaimChestDone() override;
};

}  // namespace yumbo
