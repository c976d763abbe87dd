/*
 * Deals nine cards, lets the player turn one and grants what is on it. OnEnter deals only if no
 * deal is on the table: OnTryToOpen clears the last round and hands out rewards, and
 * StartCardSpread flies the cards to their places. OnClick locks the cards and grants the reward
 * at once, while the turns and AnnounceWin only show it. OnExit ends the deal unless the screen is
 * still in the list.
 */
#include "menu/daily_bonus/DailyBonusScreen.h"

#include "engine/core/Preferences.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/api/IMainMenuHome.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr Vec2 kDeckBelowButton{0, -2};  // world units
constexpr float kFirstCardFliesAt = 0.2f;
constexpr float kFlightInterval = 0.1f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kSpreadSoundInterval = 0.14f;

constexpr float kTurnSeconds = 0.2f;
// The chosen card has stopped growing and lies flat at 0.4 seconds, just before the burst.
constexpr float kBurstAt = 0.45f;
// The others start a second after the tap, when the chosen face is already in view. The ninth card
// starts at 1.4 and is flat at 1.8.
constexpr float kOthersTurnAt = 1;
constexpr float kOthersTurnInterval = 0.05f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kExitSeconds = 0.2f;

}  // namespace

void DailyBonusScreen::Initialization() {
    for (int i = 0; i < kDailyCardCount; ++i) {
        _dailyBonusItems[i]->ButtonItem().SetOnClick(Bind(this, [this, i] { OnClick(i); }));
    }
    // AnnounceWin fades this panel, so its first colour is kept for OnTryToOpen to put back.
    _colorAlpha = _blackPanel->GetColor();
}

Task<> DailyBonusScreen::OnEnter() {
    // Sets the flag and tests its old value in one step, so coming back to a covered screen deals
    // nothing.
    if (!std::exchange(_isDealt, true)) OnTryToOpen();
    // After a choice the cards are locked, so the claim button has to be called up here if the
    // screen is entered again.
    if (_selecetdTypeItem) _animatorButton->SetTrigger("Run");
    co_return;
}

Task<> DailyBonusScreen::OnExit() {
    // Still being in the list means that the screen is only covered, and its deal stays on the
    // table.
    _isDealt = Screens().IsScreenInList(SCREEN_NAME);
    // Coins are granted on the tap, but this screen asks the header to show them only as it
    // leaves.
    if (_selecetdTypeItem == EDailyRewardType::Coins) Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    GetNode().Require<Animation>().Play("Leave");
    co_await Seconds(kExitSeconds);
}

void DailyBonusScreen::ForceExit() { _isDealt = false; }

void DailyBonusScreen::OnTryToOpen() {
    // A pending announcement would otherwise change the text and set off the burst over the new
    // deal.
    _announcement.Kill();
    _blackPanel->SetColor(_colorAlpha);
    _textDescription->GetNode().SetOpacity(1);
    _textDescription->Set("ChooseCard");
    _particleSystemItem->GetNode().SetActive(false);
    _selecetdTypeItem.reset();

    // Rewards are laid out before the player chooses, so the cards left over turn up what they
    // held all along.
    GetDailyBonusRewards(_randomArray);
    auto& sprites = Service<ISpriteDataBase>();
    for (size_t i = 0; i < _dailyBonusItems.size(); ++i) {
        const EDailyRewardType kind = _randomArray[i];
        _dailyBonusItems[i]->ResetThis(kind, sprites.GetDailyReward(kind), sprites.GetDailyRewardGlow(kind));
    }
    StartCardSpread();
    Events().BroadcastEvent(ETypeEvent::OnDailyClickedToOpen);
}

void DailyBonusScreen::StartCardSpread() {
    _spread.Kill();
    _spread = Tween::Sequence();
    const Vec2 deck = ui::RectOf(_animatorButton->GetNode()).WorldCenter() + kDeckBelowButton;
    float order = 0;
    for (const Ref<DailyBonusItem>& card : _dailyBonusItems) {
        Node& node = card->GetNode();
        // Doing this for each card in turn restores their order, which OnClick upset by bringing
        // the chosen one to the front.
        node.SetAsLastSibling();
        // The offset puts the card on the deck without changing its place in the layout, so easing
        // the offset to zero brings it home.
        node.SetOffset(node.Parent()->ToLocal(deck) - node.LocalPosition());
        card->ButtonItem().SetInteractable(true);
        // The first card leaves at 0.2 seconds and the ninth at 1.0, landing at 1.7. The sounds
        // have a spacing of their own, from 0 to 1.12.
        _spread
            .Insert(kFirstCardFliesAt + kFlightInterval * order,
                    Tween::Shift(node, {0, 0}, kFlightSeconds).SetEase(Ease::InOutQuad))
            .InsertCallback(kSpreadSoundInterval * order, Bind(this, [] { PlaySound(EClipName::DailyCardSpread); }));
        ++order;
    }
}

void DailyBonusScreen::OnClick(int index) {
    if (!_isDealt) return;  // on its way out
    Preferences::SetInt("COLLECT_DAILY", 1);
    for (int i = 0; i < kDailyCardCount; ++i) {
        DailyBonusItem& card = *_dailyBonusItems[i];
        // The chosen card is locked too, so a second tap cannot win again.
        card.ButtonItem().SetInteractable(false);
        if (i != index)
            card.PlayTurnAnimation(kOthersTurnAt + kOthersTurnInterval * static_cast<float>(i), kTurnSeconds, false);
    }

    DailyBonusItem& chosen = *_dailyBonusItems[index];
    // It grows to 1.7 times its size and would otherwise be drawn under its neighbours.
    chosen.GetNode().SetAsLastSibling();
    chosen.PlayTurnAnimation(0, kTurnSeconds, true, Bind(this, [] { PlaySound(EClipName::GainDailyBonus); }));
    AnnounceWin(chosen);
    PlaySound(EClipName::DailyCardTrun);

    _selecetdTypeItem = chosen.RewardType();
    // The bonus is used up and granted on the tap, not by the claim button, so leaving in the
    // middle of the animation loses nothing.
    Service<IMainMenuHome>().UseDailyBonus();
    GrantDailyReward(chosen.RewardType());
}

void DailyBonusScreen::AnnounceWin(const DailyBonusItem& card) {
    Node& line = _textDescription->GetNode();
    // The line of text fades out by 0.3 seconds, changes while it cannot be seen, and fades back
    // in from 0.6 to 0.9.
    _announcement =
        Tween::Sequence()
            .Insert(0, Tween::Fade(*_blackPanel, 0.5f, kFadeSeconds).SetEase(Ease::Linear))
            .Insert(0, Tween::Fade(line, 0, kFadeSeconds).SetEase(Ease::Linear))
            .InsertCallback(kFadeSeconds, Bind(this, [this] { _textDescription->Set("DailyDiscription"); }))
            .InsertCallback(kBurstAt,
                            Bind(this, [this, node = Ref(card.GetNode())] { PlayParticleItem(node->Position()); }))
            .Insert(2 * kFadeSeconds, Tween::Fade(line, 1, kFadeSeconds).SetEase(Ease::Linear));
    _animatorButton->SetTrigger("Run");
}

void DailyBonusScreen::PlayParticleItem(Vec2 position) {
    // Moved before it is switched on, so that the burst begins at the card.
    _particleSystemItem->GetNode().SetPosition(position);
    _particleSystemItem->GetNode().SetActive(true);
}

void DailyBonusScreen::CloseScreen() { Close(); }

}  // namespace yumbo
