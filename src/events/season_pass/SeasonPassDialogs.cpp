/*
 * Runs the season pass offer and the opening clip its sibling dialogs share. Initialization finds
 * the controller and subscribes to its timer, OnEnter fills the texts from the event's data, and
 * OnSubmit hands the purchase to the controller.
 */
#include "events/season_pass/SeasonPassDialogs.h"

#include "engine/anim/Animator.h"
#include "events/season_pass/SeasonPassGameEventController.h"
#include "events/view/EventPurchase.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void SeasonPassDialog::OnEnable() { GetNode().Require<Animator>().Play("show"); }

void SeasonPassActivateScreen::Initialization() {
    _controller = SeasonPassGameEventController::Find();
    _controller->OnTimerTick().Add(Bind(this, &SeasonPassActivateScreen::SetTimer));
    // The offer closes by itself when the timer runs out.
    _controller->OnTimerDone().Add(Bind(this, &GameEventScreen::Close));
}

Task<> SeasonPassActivateScreen::OnEnter() {
    const SeasonPassData& pass = _controller->Definition();
    _heartNumberText->Set(look::Digits(pass.MaxHeartReward));
    _lifeDescriptionText->Set(look::Format("SeasonPassHeart", pass.MaxHeartReward));
    const std::string name = Service<IPlayerProfile>().PlayerNikeName();
    // The player's own name is shown as plain text; the fallback is a key for words.
    _nameText->Set(name.empty() ? look::Words("YourName") : look::Plain(name));
    _submitButtonText->Set(PriceWords(" ", fmt::to_string(pass.Product.Price)));
    // Fills the time at once, so the text does not wait for the first tick.
    SetTimer(_controller->CountdownText());
    co_return;
}

void SeasonPassActivateScreen::SetTimer(const std::string& text) { _timerText->SetText(text); }

void SeasonPassActivateScreen::OnSubmit() {
    if (_controller->IsPurchased()) return void(Close());
    // Close is passed as the success callback, so the offer stays open if the payment does not go
    // through.
    _controller->ActivateSeasonPass(Bind(this, &GameEventScreen::Close));
}

}  // namespace yumbo
