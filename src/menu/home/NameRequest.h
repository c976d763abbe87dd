// Asks a player who has come far enough without a nickname for one, and sends it to the server.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/HttpStatusCode.h"
#include "menu/api/Dialogs.h"

namespace yumbo {

class NameRequest final : public Object {
public:
    static constexpr int LEVEL_TO_POPUP_INPUT = 32;
    static constexpr const char* INPUT_NAME_POPUP_CONTEXT_KEY = "InputNamePopupContext";

    // Calls back at once when there is nothing to ask.
    Task<> ShowInputNamePopUp(Callback<> doneCallBack);

    // Close the busy overlay and say how a change of name went, here or in the settings.
    static Task<> OnChangeSuccess();
    static Task<> OnChangeFailed(HttpStatusCode statusCode);

private:
    static bool IsInputValid(const std::string& input);
    // The popup stays open until the server takes the name.
    Task<> OnNameSubmit(std::string name, IInputPopupScreen::Answer answer);
};

}  // namespace yumbo
