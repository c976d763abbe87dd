// Buying a live event's product.
#pragma once

#include <string>

#include "engine/core/Task.h"

namespace yumbo {

// False, after telling the player so, on a device without a store.
bool RequireStore();
// Behind the wait screen. The events learn the outcome from the market's listeners.
Task<> PurchaseBehindWaitScreen(std::string productId, std::string shopName);
Task<> CloseWaitScreen();

}  // namespace yumbo
