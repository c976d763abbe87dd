// Pieces of layout that several of the popups around a level use.
#pragma once

#include "board/api/ItemEnums.h"
#include "look/Kit.h"

namespace yumbo {

// A picture on turning rays.
look::Element Showpiece(const look::Element& picture, float size);

look::Element BoostPicture(EBoostType boost);

// The green button that buys something. `price` is a look::Price.
look::Element PurchaseButton(const char* key, const look::Element& price, Callback<> action);

// The player's coins, brought up to date whenever it is switched on, in the top corner of the screen.
void AddPurse(Node& screen);

}  // namespace yumbo
