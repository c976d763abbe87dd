#pragma once

#include <string_view>

#include "player/api/LanguageType.h"

namespace yumbo {

// Checks what the player types. A check that fails tells the player why in a notice of the main menu, hands the
// keyboard back to the form so that the player can mend what was typed, and gives false.
// The language chooses the list of forbidden words.
class IValidatingManager {
public:
    virtual ~IValidatingManager() = default;

    virtual bool IsNameInputValid(std::string_view name, LanguageType type) = 0;
    virtual bool IsTeamNameInputValid(std::string_view nameTeam, LanguageType type) = 0;
    // Chat and support messages. A blank one is refused without a notice.
    virtual bool IsTextInputValid(std::string_view text, LanguageType type) = 0;
    virtual bool IsEmailInputlValid(std::string_view email) = 0;
    virtual bool IsPasswordInputlValid(std::string_view password, std::string_view repeatPassword) = 0;
};

}  // namespace yumbo
