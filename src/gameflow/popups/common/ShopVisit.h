// Where a player who is short of coins is sent.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Task.h"

namespace yumbo {

// Opens the shop over the level. `onClose` runs once, when it has closed.
Task<> OpenGameShop(Callback<> onClose);

// Turns the main menu to its shop page.
void MoveToShopPage();

bool CanAfford(int price);
bool IsInGamePlay();

}  // namespace yumbo
