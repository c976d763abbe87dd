// A short notice of the main menu in one call.
#pragma once

#include <string_view>

#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place = MessagePopUpPlace::Mid);
// Tells why what the player typed is refused, by the form's own check or by the server, and hands the keyboard back to
// the field that last held it, as the checks of IValidatingManager do. The notice stands where every refusal's does: at
// the top, clear of the controls within reach.
void Refuse(std::string_view textKey);

}  // namespace yumbo
