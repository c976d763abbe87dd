// Shows the player's own invite code, and shares it through the device.
#pragma once

#include "look/Text.h"
#include "services/api/INativeTools.h"
#include "social/api/SocialScreens.h"
#include "social/common/SocialPopup.h"

namespace yumbo {

class SendInviteScreen final : public SocialPopup, public ISendInviteScreen {
public:
    SendInviteScreen() : SocialPopup(kSlowExitSeconds) {}

    void Init(const std::string& myID) override;
    void ChangeCode(const std::string& code) { _textCode->Set(look::Plain(code)); }
    // The picture that goes with the message.
    static SharedPicture GetPltformIcon();

    void Initialization() override;
    Task<> OnEnter() override;
    void OnCancelButtonClick() override { OnClose(); }

private:
    friend void LayOut(SendInviteScreen& screen);

    // Shows the picture that suits the direction of the language.
    void Onlocalize();
    void OnTelegram();
    void OnSms();
    void OnEmail();
    void OnOther();

    std::string _myID;
    Ref<look::Text> _textCode;
    Ref<ui::Button> _telegramButton;
    Ref<Node> _getRewardCoinEn;
    Ref<Node> _getRewardCoinFa;
};

}  // namespace yumbo
