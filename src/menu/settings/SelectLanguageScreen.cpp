/*
 * Switches the game's language on a tap and marks the current language's row, both on entry and
 * after each choice. The rows and the close button come from LayOut, which must have filled them
 * before the first entry.
 */
#include "menu/settings/SelectLanguageScreen.h"

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

Task<> SelectLanguageScreen::OnEnter() {
    // OnClose turns the button off, so each entry has to turn it on again.
    _closeButton->SetInteractable(true);
    MarkCurrentLanguage();
    co_return;
}

void SelectLanguageScreen::OnSelectLanguage(LanguageType language) {
    Log::Info("Selected language id :{}", static_cast<int>(language));
    Service<ILocalizeDetect>().SetCurrentLanguage(language);
    // The player's choice is kept at once, not at the next quit, which a kill never reaches.
    Preferences::Save();
    MarkCurrentLanguage();
}

void SelectLanguageScreen::MarkCurrentLanguage() {
    // Repaints the whole list, so the old mark goes without anyone remembering which row had it.
    for (const LanguageType language : kAllLanguages) {
        const LanguageItem& row = _rows[static_cast<size_t>(language)];
        const bool isCurrent = language == Service<ILocalizeDetect>().CurrentLanguage();
        row.background->SetSprite(isCurrent ? "ui/row_green" : "ui/row");
        row.tick->SetActive(isCurrent);
    }
}

void SelectLanguageScreen::OnClose() {
    _closeButton->SetInteractable(false);
    PlaySound(EClipName::CloseClick);
    Close();
}

}  // namespace yumbo
