// Pieces of layout that several of the popups around a level use.
#pragma once

#include "board/api/ItemEnums.h"
#include "look/Kit.h"

namespace yumbo {

// A picture on turning rays.
look::Element Showpiece(const look::Element& picture, float size);

look::Element BoostPicture(EBoostType boost);

// The green button that buys something, with the player's coins beneath it. `price` is a look::Price.
look::Element PurchaseButton(const char* key, const look::Element& price, Callback<> action);

}  // namespace yumbo
