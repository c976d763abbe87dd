// Buying a live event's product, and showing its price.
#pragma once

#include <string>

#include "engine/core/Task.h"
#include "look/Words.h"

namespace yumbo {

// False, after telling the player so, on a device without a store.
bool RequireStore();
// Behind the wait screen. The events learn the outcome from the market's listeners.
Task<> PurchaseBehindWaitScreen(std::string productId, std::string shopName);
Task<> CloseWaitScreen();

// The whole number with a comma between every three digits, for a label to write in the language's mark: 15,900.
std::string GroupedPrice(double price);
// The store's currency and the figure, in the language's order, `gap` between them.
look::Words PriceWords(std::string_view gap, std::string_view figure);

}  // namespace yumbo
