#pragma once

namespace yumbo {

// Declares the screens of the shop and the chests.
void RegisterMarket();

}  // namespace yumbo
