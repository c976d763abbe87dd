// The messages that the market shows in the general dialog. Each task ends once the dialog is up.
#pragma once

#include <string>

#include "framework/screens/IUIManagement.h"
#include "market/api/Product.h"

namespace yumbo {

Task<> OpenDialogScreen(std::string titleKey, std::string massageKey, std::string textButtonKey,
                        ShowOptions options = {.closePreviouseScreen = true});
// Says that the product is now the player's.
Task<> ShowProductDialog(std::string titleKey, Product product, Callback<> onOk);

}  // namespace yumbo
