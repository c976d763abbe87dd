/*
 * Runs the opening as a chain of tweens in which each step starts the next: intro, fall, landing,
 * Open, one card per reward, Claim, fold-away. `_sequence` holds the current step, so that a reset
 * can kill it and Claim can complete it. The number of cards dealt doubles as the index of the
 * next reward, so `_rewards` must be filled before Open is pressed and keep its order until Claim.
 * `ResetScreen` empties all of this for the next chest.
 */
#include "market/chests/ChestOpeningScreen.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "market/chests/ChestFigure.h"
#include "market/chests/MainMenuChestCard.h"

namespace yumbo {
namespace {

// Measured from the start of the intro. The fall starts after 0.05 + 0.1 + 0.3 + 0.1 = 0.55 s, so
// this is 0.68 s into the clip, after its bounce has landed at 0.6 s. A change to the intro's
// timings or the clip's has to be matched here.
constexpr float kLandedAt = 1.23f;
constexpr float kCardPeak = 483;
constexpr ChestFigure::Pauses kScramblePauses{0.4f, 0.5f, 0.6f};

void PutAway(ui::Button& button) {
    // A tween still running would overwrite the scale set next.
    Tween::KillAll(button.GetNode());
    button.GetNode().SetLocalScale(0);
    button.SetInteractable(false);
}

}  // namespace

void ChestOpeningScreen::SetChestColor(const std::string& color) { _chest->SetColor(color); }

void ChestOpeningScreen::ResetScreen() {
    // Comes first, so that no pending step can deal a card or touch one while the cards are
    // destroyed.
    _sequence.Kill();
    _chest->GetNode().SetActive(false);
    _circle->SetLocalScale(0.5f);
    PutAway(*_openButton);
    PutAway(*_claimButton);
    _hasEntered = _hasOpened = false;
    for (const auto& card : _chestCards) Destroy(card->GetNode());
    _chestCards.clear();
    _rewards.clear();
}

Task<> ChestOpeningScreen::OnAreaEnter() {
    // Uncovered by a dialog that has closed: the chest goes on where it was.
    if (std::exchange(_hasEntered, true)) co_return;

    // Claim is still at scale 0 from the reset, and `ShowNextReward` grows it once the cards are
    // out.
    _claimButton->SetInteractable(true);
    _stage->SetOpacity(0);
    _sequence = Tween::Sequence()
                    .Append(Tween::Fade(*_stage, 1, 0.05f))
                    .AppendInterval(0.1f)
                    .Append(Tween::Scale(*_circle, 1.1f, 0.3f).SetEase(Ease::OutBack))
                    .Append(Tween::Scale(*_circle, 1, 0.1f).SetEase(Ease::OutBack))
                    .AppendCallback(Bind(this, &ChestOpeningScreen::PlayFallAnimation))
                    .Append(Tween::Scale(_openButton->GetNode(), 1, 0.5f))
                    .InsertCallback(kLandedAt, Bind(this, &ChestOpeningScreen::OnFallAnimationComplete));
}

Task<> ChestOpeningScreen::OnAreaExit() {
    // Merely covered: the contents must not be lost.
    if (Screens().IsScreenInList(_screenName) && !_rewards.empty()) co_return;
    ResetScreen();
    co_return;
}

void ChestOpeningScreen::PlayFallAnimation() {
    _chest->GetNode().SetActive(true);
    _chest->PlayFall();
    PlaySound(EClipName::ChestFall);
}

void ChestOpeningScreen::OnFallAnimationComplete() {
    _chest->StartScramble(kScramblePauses);
    _openButton->SetInteractable(true);
}

void ChestOpeningScreen::OnOpenButtonClicked() {
    // A second press would start a second chain of cards.
    if (std::exchange(_hasOpened, true)) return;
    _openButton->SetInteractable(false);
    Tween::KillAll(_openButton->GetNode());
    Tween::Scale(_openButton->GetNode(), 0, 0.2f);
    ShowNextReward(true);
}

void ChestOpeningScreen::ShowNextReward(bool isFirst) {
    // Ends the chain. With three rewards, the call after the third card finds 3 >= 3 and brings up
    // Claim; with no rewards, Claim comes at once.
    if (_chestCards.size() >= _rewards.size()) {
        _sequence = Tween::Scale(_claimButton->GetNode(), 1, 0.1f);
        return;
    }
    isFirst ? _chest->PlayOpenFirst() : _chest->PlayOpenItem();
    // The delay applies to the first card alone; later ones follow as soon as the card before has
    // been placed.
    if (!isFirst || _firstCardDelay == 0) return DealNextCard();
    _sequence =
        Tween::Sequence().AppendInterval(_firstCardDelay).OnComplete(Bind(this, &ChestOpeningScreen::DealNextCard));
}

void ChestOpeningScreen::DealNextCard() {
    const size_t index = _chestCards.size();
    auto& card = MainMenuChestCard::Make(*_stage);
    card.SetContent(_rewards[index].RewardType, _rewards[index].RewardCount, _lives);
    // Counted before the deal ends, so that the `ShowNextReward` call on completion sees this card
    // as dealt.
    _chestCards.push_back(card);

    // A chest that holds more than there are slots piles the rest on the last one.
    const Vec2 slot = _cardSlots[std::min(SlotOf(index), _cardSlots.size() - 1)];
    _sequence = card.Deal(_cardStart, kCardPeak, slot, Bind(_starsParticle, &ParticleSystem::Play));
    _sequence.OnComplete(Bind(this, [this] {
        ShowNextReward(false);
        PlaySound(EClipName::ChestCardPlacement);
    }));
}

void ChestOpeningScreen::OnClaimButtonClicked() {
    _claimButton->SetInteractable(false);
    OnClaim();

    // Claim can be pressed while it is still growing. Finishing that tween first keeps it from
    // working against the shrink below.
    _sequence.Complete();
    _sequence = Tween::Sequence().AppendInterval(0.2f).Append(Tween::Scale(_claimButton->GetNode(), 0, 0.1f));
    // The cards fold one after another at 0.1 + 0.05 + 0.15 = 0.3 s each, so five take 1.5 s.
    for (const auto& card : _chestCards) {
        _sequence.AppendInterval(0.1f)
            .Append(Tween::Scale(card->GetNode(), 1.1f, 0.05f))
            .Append(Tween::Scale(card->GetNode(), 0, 0.15f));
    }
    _sequence.AppendCallback(Bind(this, [this] { _chest->GetNode().SetActive(false); }))
        .Append(Tween::Scale(*_circle, 1.1f, 0.05f))
        .Append(Tween::Scale(*_circle, 0, 0.1f))
        .AppendInterval(0.1f)
        .Append(Tween::Fade(*_stage, 0, 0.1f))
        .OnComplete(Bind(this, &ChestOpeningScreen::OnClaimChestDone));
}

}  // namespace yumbo
