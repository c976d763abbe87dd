// How every price in the game reads, in the shop and on the live events' offers alike.
#pragma once

#include <string_view>

#include "look/Words.h"

namespace yumbo {

// The store's currency unit, `gap`, and the price in whole units with its thousands set apart as the language sets
// them: "Cr 15,900" in English, with Persian digits and marks in Farsi.
look::Words PriceText(std::string_view gap, double price);

}  // namespace yumbo
