// The message dialog in one call.
#pragma once

#include <string>

#include "framework/screens/IUIManagement.h"

namespace yumbo {

// Takes text keys. The button only closes the dialog.
Task<> ShowMessage(std::string titleKey, std::string messageKey, std::string buttonKey, ShowOptions options = {});

}  // namespace yumbo
