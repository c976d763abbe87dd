// The message and yes/no dialogs in one call.
#pragma once

#include <string>

#include "framework/screens/IUIManagement.h"

namespace yumbo {

// Takes text keys.
Task<> ShowMessage(std::string titleKey, std::string messageKey, std::string buttonKey, ShowOptions options = {},
                   Callback<> onContinue = {});

// "Are you sure?", with yes and no. It hides the screen that asks.
Task<> AskToConfirm(std::string messageKey, Callback<> onYes);

}  // namespace yumbo
