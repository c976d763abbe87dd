// The level chest on the home page. It names the level that brings the next chest, and in the leagues it is gone.
#pragma once

#include "menu/api/MenuSlots.h"
#include "menu/chests/ChestWidget.h"

namespace yumbo {

class MainMenuFoodChest final : public ChestWidget, public IMenuSlotContent {
public:
    static void Build(Node& node);

    void Initialization() override;
    Task<> OnChestClicked() override;
    Task<> OnReadyToClaimClicked() override;

private:
    void UpdateChestStatus();
    void ShowNextChestLevel();
};

}  // namespace yumbo
