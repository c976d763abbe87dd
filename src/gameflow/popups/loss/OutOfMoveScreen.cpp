/*
 * Runs the offer to play on after a loss. OnEnter resets the card, and ResetScript fills it from
 * the level's retry count and price. Buying takes the coins, closes the card and then tells the
 * board which offer was bought, while a player short of coins goes to the shop and comes back to a
 * fresh offer. Declining may take two presses, as the first one shows the warning if there is
 * something to lose.
 */
#include "gameflow/popups/loss/OutOfMoveScreen.h"

#include "board/api/IGridManager.h"
#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/item/ItemHooks.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/popups/common/ShopVisit.h"
#include "gameflow/popups/loss/SurrenderWarning.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

// In seconds.
constexpr float kSoundDelay = 0.5f;
// Counted from the end of the closing, which is awaited first.
constexpr float kShopDelay = 0.7f;
// Also counted from the end of the closing, so the music starts a second after play resumes.
constexpr float kMusicDelay = 1;
// Counted from the press, since the closing is started afterwards and not awaited.
constexpr float kRetireDelay = 1.5f;

// Counted from 0. The offer after a movement bomb is always the plain one.
int OfferIndex() {
    // Retry counts of 0 and 1 both give offer 0, a count of 2 gives offer 1, and a count of 5
    // gives offer 4.
    const auto& level = Service<ILevelManager>();
    return level.IsLostByMovementBomb() ? 0 : std::max(0, level.RetryCount() - 1);
}

}  // namespace

Task<> OutOfMoveScreen::OnEnter() {
    // Forgotten on entry, so that a later loss is warned about again.
    _isAchievementShowed = false;
    Service<IAudioManager>().StopCurrentLoopSource();
    Tasks().StartDelayTask(Bind(this, [] { PlaySound(EClipName::OutOfMoveScreen); }), kSoundDelay);
    ResetScript();
    _warning->Hide();
    _animationCrownRush->Play(NAME_ANIMATION_IDLECROWNRUSH);
    co_return;
}

void OutOfMoveScreen::ResetScript() {
    const auto& level = Service<ILevelManager>();
    const int offer = OfferIndex();
    // The pictures run out before the offers do. With four of them this is 3: offer 3 shows the
    // last picture with the plain words, while offer 4 keeps that picture and adds the doubling
    // marks and words.
    const int lastPicture = static_cast<int>(_items.size()) - 1;
    _title->Set(level.IsLostByMovementBomb() ? "BombWentOff" : "MovesFinished");
    for (int i = 0; i <= lastPicture; ++i) _items[i]->SetActive(i == std::min(offer, lastPicture));
    _lableCoin->Set(look::Digits(level.CountCoinForRetry()));
    ShowNumber2(offer > lastPicture);
}

void OutOfMoveScreen::ShowNumber2(bool show) {
    _textDetailNumber[0]->SetActive(!show);
    _textDetailNumber[1]->SetActive(show);
    for (const auto& mark : _number2) mark->SetActive(show);
}

Task<> OutOfMoveScreen::ClickedKeepPlayingButton() {
    const int price = Service<ILevelManager>().CountCoinForRetry();
    // Too few coins: this goes, and the shop follows after a pause. The level stays ended meanwhile, so the board and
    // the heads-up display take no taps.
    if (!CanAfford(price)) {
        co_await Close();
        Tasks().StartDelayTask(Bind(this, &OutOfMoveScreen::OpenShopScreen), kShopDelay);
        co_return;
    }

    // Taken before play is resumed and before the wait, so the board is told of the offer that was
    // paid for, whatever happens to the retry count in between.
    const int offer = OfferIndex();
    Local<ItemHooks>().KeepPlay();
    ReportCurrency("Coin", -price, "GamePlay", "EndMove");
    Service<IPlayerProfile>().RemoveCoin(price);
    Service<IGridManager>().CheckDeadLock();
    co_await Close();

    // Sent after the wait, so the board resumes once the card is gone.
    Inputs().BroadcastInput(EInputEvent::ContinuGamePlay, offer);
    PlaySound(EClipName::GiveMoreMove2);
    Tasks().StartDelayTask(Bind(this, [] { Service<IAudioManager>().PlayLoopClip(EClipName::GameMusic1); }),
                           kMusicDelay);
}

void OutOfMoveScreen::OpenShopScreen() {
    // The shop calls back on closing whether or not anything was bought, and the offer is then
    // shown again.
    SetButtonInteraction(false);
    OpenGameShop(Bind(this, &OutOfMoveScreen::OpenOutOfMove));
}

void OutOfMoveScreen::OpenOutOfMove() { Screens().ShowAsync(NAME_SCREEN); }

void OutOfMoveScreen::ClickedEndGameButton() {
    PlaySound(EClipName::CloseClick);
    // The exchange sets the flag and yields its old value. The first press thus goes on to ask
    // what is at stake, and a second press, with the warning already up, gives the level up
    // without asking. With nothing at stake the first press is enough.
    if (std::exchange(_isAchievementShowed, true) || !SurrenderWarning::IsAnythingAtStake()) {
        SurrenderWarning::PayForSurrender();
        Tasks().StartDelayTask(Bind(this, [] { SurrenderWarning::Retire(); }), kRetireDelay);
        Close();
        return;
    }

    // The level counts from 0 and is negative without a streak: -1 is reported as "none", 0 as
    // "Lvl 1".
    const int streak = Service<IPlayerProfile>().CrownRushLevel();
    Service<IFAnalytics>().CR_LostStreak(streak < 0 ? "none" : fmt::format("Lvl {}", streak + 1));
    _warning->ShowCrownAchievement();
    _animationCrownRush->Play(NAME_ANIMATION_CROWNRUSH);
}

void OutOfMoveScreen::OnCancelButtonClick() {
    // The back key does not pass through a button, so it has to check for itself whether the
    // buttons are live.
    if (AreButtonsLive()) ClickedEndGameButton();
}

}  // namespace yumbo
