/*
 * Runs the screen that gives coins for watching an advert or visiting a social page, and that
 * leads to the invite screens. Initialization installs the advert callbacks; each entry then
 * checks the connection afresh and works out which rows are usable. An advert pays out in its
 * finished callback, not at the tap, while the social pages pay at the tap and keep a mark in the
 * preferences, so that they pay once. _haveInternet stays false until the latest check succeeds.
 */
#include "menu/free_coins/FreeCoinScreen.h"

#include "board/api/IInputManager.h"
#include "engine/core/Device.h"
#include "engine/core/Preferences.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "market/api/IMarketManager.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/free_coins/RewardCoins.h"
#include "menu/settings/MenuLinks.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IAdManager.h"
#include "services/api/IShareContent.h"
#include "social/api/SocialScreens.h"

namespace yumbo {
namespace {

constexpr double kAdvertRetrySeconds = 1.25;
constexpr float kUnavailableOpacity = 0.6f;

IAdManager& Adverts() { return Service<IAdManager>(); }

bool IsPaid(const char* key) { return Preferences::GetInt(key) == 1; }

void SetAvailable(Node& row, ui::Button& button, bool isAvailable) {
    row.SetOpacity(isAvailable ? 1 : kUnavailableOpacity);
    button.SetInteractable(isAvailable);
}

void OpenPhotoPage() {
    const MenuLinks links = MenuLinks::Load();
    const auto& phone = Service<INativeTools>();
    // The app is preferred; without it the web page opens, and without the settings asset nothing
    // does.
    if (phone.GetAppExistence(SocialNetworkType::Instagram)) {
        phone.ShareContent()->OpenInstagramPage(links.photoPageName);
    } else if (const auto settings = Assets::Load<ShareSettings>(Assets::kResources, "ShareSettings")) {
        Device::OpenUrl(settings->instagramWebLinkPrefix + links.photoPageName);
    }
}

}  // namespace

void FreeCoinScreen::Initialization() {
    HidePaidBadges();
    if (!Adverts().IsEnable()) {
        Log::Info("Ads Is Not Enabled");
        return _advertRow->SetActive(false);
    }
    // When this check fails, a video is requested and the check repeated once the player
    // authenticates. The callbacks are installed either way.
    if (!Adverts().CheckShowAdsConfig()) {
        Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, [](const PlayerServerData&, int) {
                                   Adverts().PrepareVideoAd();
                                   Adverts().CheckShowAdsConfig();
                               }));
    }
    InstallAdvertCallbacks();
}

void FreeCoinScreen::InstallAdvertCallbacks() {
    IAdManager& adverts = Adverts();
    adverts.OnVideoShowFinished = Bind(this, [](ZoneType, const std::string&) {
        RewardCoins(kAdvertCoins, "Ads");
        Events().BroadcastEvent(ETypeEvent::OnAdsWatchComplete, true);
    });
    adverts.OnVideoShowSkiped =
        Bind(this, [](const std::string&) { Events().BroadcastEvent(ETypeEvent::OnAdsWatchComplete, false); });
    adverts.OnVideoReadyToShow = Bind(this, [this] { SetStateAdvertise(true); });
    // While the screen shows, a failure leads to a new request after 1.25 s, and so on for as long
    // as requests fail. A failure while it is hidden ends the chain.
    adverts.OnVideoFailedToShow = Bind(this, [this] {
        if (!GetNode().ActiveInHierarchy()) return;
        Tasks().StartDelayTask(Bind(this, [] { Adverts().PrepareVideoAd(); }), kAdvertRetrySeconds);
    });
}

Task<> FreeCoinScreen::OnEnter() {
    CheckConnection();
    // Comes first, since the next two calls may switch single buttons off again.
    SetInteractableButtons(true);
    SetAvailable(*_submitRow, *_submitButton, !Service<IPlayerProfile>().IsUseReferralCode());
    SetStateAdvertise(Adverts().IsVideoAdReady() == AdState::ready && Device::IsReachable());
    co_return;
}

Task<> FreeCoinScreen::OnExit() {
    _internetToken.request_stop();
    Adverts().PrepareVideoAd();
    co_return;
}

void FreeCoinScreen::OnApplicationFocus(bool focused) {
    if (focused && GetNode().ActiveInHierarchy()) CheckConnection();
}

void FreeCoinScreen::CheckConnection() {
    // Asks the earlier check to stop and leaves a fresh source in its place, since a source once
    // stopped would hand the new check a token that is already stopped.
    std::exchange(_internetToken, {}).request_stop();
    _haveInternet = false;
    Service<IOnlineService>().CheckInternetConnection(Bind(this, &FreeCoinScreen::OnConnect),
                                                      Bind(this, [this](HttpStatusCode) { _haveInternet = false; }),
                                                      _internetToken.get_token());
}

void FreeCoinScreen::OnConnect() {
    _haveInternet = true;
    auto& online = Service<IOnlineService>();
    // Asks for a referral code only if the profile has none; sharing and inviting need it.
    if (online.IsPlayerAuthenticted() && Service<IPlayerProfile>().ReferralCode().empty())
        online.RetriveReferralCode({}, {});
}

void FreeCoinScreen::OnAdvertising() {
    Inputs().BroadcastInput(EInputEvent::AdsButtonClick);
    // Tells only whether the video was shown. Whether it was watched to the end comes through the
    // callbacks, as OnAdsWatchComplete.
    const bool isShowing = Adverts().ShowVideoAd() == AdShowResult::Shown;
    Events().BroadcastEvent(ETypeEvent::OnAdsRequestDone, isShowing);
    SetStateAdvertise(false);
    Leave();
}

void FreeCoinScreen::OnTelegram() {
    if (!IsPaid(TELEGRAM_KEY)) {
        // Offline, the first tap sets no mark and opens no link, so the reward can still be
        // claimed later.
        if (!_haveInternet) {
            Leave();
            return Service<IMainMenuManagement>().ShowNoInternetPopup();
        }
        // Set before HidePaidBadges, which reads it back. From now on a tap skips this block and
        // just opens the link.
        Preferences::SetInt(TELEGRAM_KEY, 1);
        HidePaidBadges();
        RewardCoins(kChannelCoins, "Telegram");
        Leave();
    }
    Device::OpenUrl(MenuLinks::Load().messengerChannel);
}

void FreeCoinScreen::OnInstagram() {
    if (!IsPaid(INSTAGRAM_KEY)) {
        Preferences::SetInt(INSTAGRAM_KEY, 1);
        HidePaidBadges();
        RewardCoins(kPhotoPageCoins, "Instagram");
        Leave();
    }
    OpenPhotoPage();
}

void FreeCoinScreen::ShareGlobal() {
    const std::string code = Service<IPlayerProfile>().ReferralCode();
    if (code.empty()) return;
    Service<INativeTools>().ShareText(code, Service<IMarketManager>().StoreLink());
    Inputs().BroadcastInput(EInputEvent::SocialButtons, std::string("other"));
}

Task<> FreeCoinScreen::OnInvite() {
    const std::string code = Service<IPlayerProfile>().ReferralCode();
    // A missing code is reported as a missing connection, because OnConnect is what fetches one.
    if (code.empty()) co_return Service<IMainMenuManagement>().ShowNoInternetPopup();
    // Off before the first wait, so that these buttons take no second tap during the waits that
    // follow.
    SetInteractableButtons(false);
    co_await Seconds(0.1);
    const auto screen =
        co_await Screens().ShowAsync<ISendInviteScreen>(ISendInviteScreen::ScreenName, {.closePreviouseScreen = true});
    screen->Init(code);
}

void FreeCoinScreen::OnSubmitFriend() {
    Screens().ShowAsync(IEnterCodeInviteScreen::ScreenName, {.closePreviouseScreen = true});
}

void FreeCoinScreen::OnClose() {
    PlaySound(EClipName::CloseClick);
    Leave();
}

void FreeCoinScreen::Leave() {
    SetInteractableButtons(false);
    Close();
}

void FreeCoinScreen::HidePaidBadges() {
    _telegramBadge->SetActive(!IsPaid(TELEGRAM_KEY));
    _instagramBadge->SetActive(!IsPaid(INSTAGRAM_KEY));
}

void FreeCoinScreen::SetInteractableButtons(bool interactable) {
    for (const auto& button : _buttons) button->SetInteractable(interactable);
    // Switching off includes the advert's button by name, but switching on doesn't:
    // SetStateAdvertise decides that from the state of the video.
    if (!interactable) _advertisingButton->SetInteractable(false);
}

void FreeCoinScreen::SetStateAdvertise(bool isReady) { SetAvailable(*_advertRow, *_advertisingButton, isReady); }

}  // namespace yumbo
