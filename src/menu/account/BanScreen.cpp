/*
 * Fills the ban notice from the player's profile and runs the caller's action when the button is
 * tapped. Init brings both the texts and the action, while OnEnter only makes the button usable
 * again.
 */
#include "menu/account/BanScreen.h"

#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/TextUtillity.h"
#include "online/api/PlayerBan.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {

void BanScreen::Init(Callback<> onContinue) {
    _callContinue = std::move(onContinue);
    const PlayerBan ban = Service<IPlayerProfile>().PlayerGameData().PlayerBan.value_or(PlayerBan{});
    // A newer server may know reasons that this version has no text for.
    const std::string_view reason = EnumName(ban.BanType());
    _reason->Set(std::string(reason.empty() ? EnumName(PlayerBanType::Unknwon) : reason));

    // Set both ways, so that a timed ban shown after a permanent one gets its line back.
    _time->GetNode().SetActive(!ban.PermanentBan());
    if (ban.PermanentBan()) return;
    _time->Set(look::Format("BanRemainTime", TextUtillity::ConvertFormatToTimerWithTitle(ban.BanDuration())));
}

Task<> BanScreen::OnEnter() {
    _continueButton->SetInteractable(true);
    co_return;
}

void BanScreen::OnClickContinue() {
    _continueButton->SetInteractable(false);
    // The member is emptied before the action runs, so a second call can't repeat it.
    std::exchange(_callContinue, {})();
    Close();
}

}  // namespace yumbo
