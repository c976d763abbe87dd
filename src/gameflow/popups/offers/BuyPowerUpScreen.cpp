/*
 * Sells a power-up or a boost for coins. Init or InitForBoost must come first, as they set the
 * item and price that the later steps use. With enough coins the purchase is booked at once;
 * otherwise the player goes to a shop, and OpenThisScreen decides on the return from the level's
 * shop whether to repeat the offer or carry on. Power-ups lead back to the board, and boosts to
 * the level's start popup.
 */
#include "gameflow/popups/offers/BuyPowerUpScreen.h"

#include "board/api/IInputManager.h"
#include "engine/ui/Image.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "gameflow/popups/LevelNames.h"
#include "gameflow/popups/common/ShopVisit.h"
#include "gameflow/popups/start/LevelStartPopup.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

// In coins, by EBoostType. The power-ups declare theirs.
constexpr std::array kBoostPrices{100, 150, 200};

}  // namespace

void BuyPowerUpScreen::Initialization() {
    // The event may come while the shop covers the level. The flag it sets is read when the shop
    // closes.
    Events().ListenToEvent(ETypeEvent::BuyPakage, Bind(this, &BuyPowerUpScreen::BuyPackage));
}

void BuyPowerUpScreen::Init(EPowerUpType type) {
    // The variant holds the kind of item as well as its type, and later steps branch on which of
    // the two it contains.
    _onSale = type;
    ShowOffer(TextsOf(type), Service<ISpriteDataBase>().GetPowerUpSprite(type), PowerUpKindOf(type).price);
}

void BuyPowerUpScreen::InitForBoost(EBoostType type, const Sprite& sprite) {
    _onSale = type;
    // The enum value is the index, so value 1 costs 150. A boost without an entry in the table
    // makes at() throw instead of reading past its end.
    ShowOffer(TextsOf(type), sprite, kBoostPrices.at(static_cast<size_t>(type)));
}

void BuyPowerUpScreen::ShowOffer(const HelperTexts& texts, const Sprite& sprite, int price) {
    _countCoin = price;
    _title->Set(texts.nameKey);
    _powerUpDescription->Set(texts.descriptionKey);
    _powerUpSprite->SetSprite(sprite);
    _powerUpPrice->Set(look::Digits(price));
}

Task<> BuyPowerUpScreen::BuyPowerUpByCoin() {
    // Cleared before the shop can open, so a purchase made earlier is not taken for one made on
    // this visit.
    _buyPackage = false;
    // Null when a power-up is on sale. It points into the member, so _onSale must not change
    // during the wait below.
    const auto* boost = std::get_if<EBoostType>(&_onSale);
    if (!CanAfford(_countCoin)) {
        co_await Close();
        // Only a boost offered outside play goes to the menu's shop page, which gets no callback,
        // so this screen does not return by itself. Power-ups, and boosts during play, use the
        // shop over the level and come back through OpenThisScreen.
        if (boost && !IsInGamePlay()) {
            MoveToShopPage();
        } else {
            OpenGameShop(Bind(this, &BuyPowerUpScreen::OpenThisScreen));
        }
    } else if (boost) {
        BuyBoost(*boost);
    } else {
        BuyPowerUp(std::get<EPowerUpType>(_onSale));
    }
}

Task<> BuyPowerUpScreen::BuyBoost(EBoostType type) {
    auto& profile = Service<IPlayerProfile>();
    profile.AddBoostCount(kHelpersPerPurchase, type);
    profile.RemoveCoin(_countCoin);
    ReportPurchase(TextsOf(type), "Boost");
    // The start popup opens after this screen has gone, and with the new boost already selected.
    co_await Close();
    OpenPlayScreen(type);
}

// The footer adds them to the profile, and the power-up manager arms one.
void BuyPowerUpScreen::BuyPowerUp(EPowerUpType type) {
    // Goes before the click below, because there must be a power-up in the profile before one can
    // be armed.
    Events().BroadcastEvent(ETypeEvent::AddPowerUp, type);
    Service<IPlayerProfile>().RemoveCoin(_countCoin);
    Inputs().BroadcastInput(EInputEvent::PowerUpClick, type);
    ReportPurchase(TextsOf(type), "Powerup");
    Close();
}

void BuyPowerUpScreen::ReportPurchase(const HelperTexts& texts, const char* reason) const {
    // A purchase is reported as an exchange in two entries: the items gained, and the coins spent
    // as a negative amount, such as -150 for the second boost.
    ReportCurrency(texts.id, kHelpersPerPurchase, "Convert", "Coin");
    ReportCurrency("Coin", -_countCoin, "Convert", reason);
}

void BuyPowerUpScreen::OpenThisScreen() {
    // Nothing was bought in the shop, so the same offer is shown again. After a purchase the offer
    // is skipped: a boost goes on to the start popup, and a power-up is clicked for the player.
    if (!_buyPackage) {
        Screens().ShowAsync(ScreenName);
    } else if (const auto* boost = std::get_if<EBoostType>(&_onSale)) {
        OpenPlayScreen(*boost);
    } else {
        Events().BroadcastEvent(ETypeEvent::RefreshPowerUp, -1);
        Inputs().BroadcastInput(EInputEvent::PowerUpClick, std::get<EPowerUpType>(_onSale));
    }
}

Task<> BuyPowerUpScreen::OpenPlayScreen(EBoostType boost) {
    // The popup has to exist before a boost can be selected in it, hence the wait.
    const auto popup =
        co_await Screens().ShowAsync<LevelStartPopup>(LevelStartPopupName(), {.closePreviouseScreen = true});
    popup->SelectBoost(boost);
}

void BuyPowerUpScreen::OnCloseScreen() {
    PlaySound(EClipName::CloseClick);
    Decline();
}

void BuyPowerUpScreen::OnCancelButtonClick() { Decline(); }

Task<> BuyPowerUpScreen::Decline() {
    _buyPackage = false;
    co_await Close();
    // Declining a power-up leaves the player on the board, where its display is refreshed.
    // Declining a boost reopens the start popup, this time without selecting anything.
    if (const auto* powerUp = std::get_if<EPowerUpType>(&_onSale)) {
        Events().BroadcastEvent(ETypeEvent::RefreshPowerUp, static_cast<int>(*powerUp));
    } else {
        Screens().ShowAsync(LevelStartPopupName());
    }
}

}  // namespace yumbo
