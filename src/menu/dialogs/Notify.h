// A short notice of the main menu in one call.
#pragma once

#include <string_view>

#include "framework/HttpStatusCode.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place = MessagePopUpPlace::Mid);
// Tells why what the player typed is refused, by the form's own check or by the server, and hands the keyboard back to
// the field that last held it, as the checks of IValidatingManager do. The notice stands where every refusal's does: at
// the top, clear of the controls within reach.
void Refuse(std::string_view textKey);
// For a request that the server refused as busy (429 or 408), or that reached it and got no answer (404, which the
// transport gives for a time-out; a server that cannot be reached at all gives 503): says that it is busy and to try
// again, where the no-server notice would say that it cannot be reached, and gives true. Other codes are the caller's.
bool NotifyIfBusy(HttpStatusCode status);

}  // namespace yumbo
