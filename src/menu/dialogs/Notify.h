// A short notice of the main menu in one call.
#pragma once

#include <string_view>

#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place = MessagePopUpPlace::Mid);
// Tells why what the player typed is refused, and hands the keyboard back to the form to mend it, as the checks of
// IValidatingManager do.
void Refuse(std::string_view textKey, MessagePopUpPlace place = MessagePopUpPlace::Mid);

}  // namespace yumbo
