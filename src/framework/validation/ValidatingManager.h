#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/validation/IValidatingManager.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

// The application root owns it and calls Initialize once the main menu exists.
class ValidatingManager : public Object, public IValidatingManager {
public:
    ValidatingManager();

    void Initialize();

    bool IsNameInputValid(std::string_view name, LanguageType type) override;
    bool IsTeamNameInputValid(std::string_view nameTeam, LanguageType type) override;
    bool IsTextInputValid(std::string_view text, LanguageType type) override;
    bool IsEmailInputlValid(std::string_view email) override;
    bool IsPasswordInputlValid(std::string_view password, std::string_view repeatPassword) override;

    static bool IsValidateWithSupportedChars(std::string_view input);

private:
    bool IsCleanedNameAllowed(std::string_view name, LanguageType type);
    // Shows the notice and gives false.
    bool Refuse(const std::string& messageKey);

    Ref<IMainMenuManagement> _mainMenu;
};

}  // namespace yumbo
