// Where a new player types the code of the friend who invited them, for 50 coins. It works once for each player.
#pragma once

#include <optional>

#include "engine/ui/TextField.h"
#include "framework/HttpStatusCode.h"
#include "social/api/SocialScreens.h"
#include "social/common/SocialPopup.h"

namespace yumbo {

class EnterCodeInviteScreen final : public SocialPopup, public IEnterCodeInviteScreen {
public:
    EnterCodeInviteScreen() : SocialPopup(kSlowExitSeconds) {}

    void init(Callback<> callCloseScreen) override { _callCloseScreen = std::move(callCloseScreen); }
    void EnterCode() { GetNode().SetActive(true); }

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void ForceExit() override;
    void OnCancelButtonClick() override { OnClose(); }

private:
    friend void LayOut(EnterCodeInviteScreen& screen);

    void OnGotoGame() { OnClose(); }
    std::optional<std::string> CheckInputCode() const;
    Task<> OnApplyReferralCode();
    Task<> OnPromoteSuccess(std::string code);
    Task<> OnPromoteFailed(HttpStatusCode status);

    Ref<ui::TextField> _inputField;
    Callback<> _callCloseScreen;
};

}  // namespace yumbo
