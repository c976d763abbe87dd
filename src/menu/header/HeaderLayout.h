#pragma once

#include "look/Element.h"

namespace yumbo {

// The bar over the menu's pages: lives, coins and the settings button.
look::Element MenuHeader();

}  // namespace yumbo
