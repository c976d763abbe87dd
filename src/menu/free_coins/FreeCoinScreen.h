// The ways to earn coins outside the shop: adverts, following the game's channel and photo page once each, and
// invitations. It holds the advert service's callbacks for the whole run, so an advert pays after it has closed.
#pragma once

#include <stop_token>
#include <vector>

#include "engine/ui/Button.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class FreeCoinScreen final : public MenuPopup {
public:
    static constexpr const char* SCREEN_NAME = "FreeCoinScreen";
    // Preferences: 1 once that reward has been paid.
    static constexpr const char* TELEGRAM_KEY = "aaeyeletrmkagsdkjhgasmbnjk";
    static constexpr const char* INSTAGRAM_KEY = "lhlkjpoipiasdlasdlaksdkaskdnjk";

    static constexpr int kAdvertCoins = 5;
    static constexpr int kChannelCoins = 20;
    static constexpr int kPhotoPageCoins = 10;

    // It leaves without waiting for its clip: an advert or the next screen takes over at once.
    FreeCoinScreen() : MenuPopup(kDefaultExitSeconds, false) {}

    void Initialization() override;
    Task<> OnEnter() override;
    Task<> OnExit() override;

private:
    friend void LayOut(FreeCoinScreen& screen);

    void OnApplicationFocus(bool focused) override;
    void CheckConnection();
    void OnConnect();

    void InstallAdvertCallbacks();
    void OnAdvertising();
    void OnTelegram();
    void OnInstagram();
    void ShareGlobal();
    Task<> OnInvite();
    void OnSubmitFriend();
    void OnClose();
    void Leave();

    void HidePaidBadges();
    void SetInteractableButtons(bool interactable);
    void SetStateAdvertise(bool isReady);

    std::vector<Ref<ui::Button>> _buttons;  // but for the next two, which have conditions of their own
    Ref<ui::Button> _advertisingButton;
    Ref<ui::Button> _submitButton;
    Ref<Node> _advertRow;
    Ref<Node> _submitRow;
    Ref<Node> _telegramBadge;
    Ref<Node> _instagramBadge;

    std::stop_source _internetToken;
    bool _haveInternet = false;
};

}  // namespace yumbo
