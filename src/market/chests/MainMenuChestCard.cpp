/*
 * Builds a two-sided reward card, fills in its reward and animates its flight out of a chest. Make
 * lays out both faces and hands their nodes to the component, and SetContent writes the front.
 * Deal puts the card back on its back face and returns one timed sequence, which calls ShowReward
 * in mid-turn and PlayParticle on landing.
 */
#include "market/chests/MainMenuChestCard.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/StarBurst.h"

namespace yumbo {
namespace {

constexpr float kHalfTurnSeconds = 0.15f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

MainMenuChestCard& MainMenuChestCard::Make(Node& parent) {
    using namespace look;
    const auto build = [](Node& node) {
        // Added before the tree is built, because the Into calls below write to this component's
        // fields.
        auto& card = node.Add<MainMenuChestCard>();
        const Element front = Picture("rewards/card_front")
                                  .Add(Outlined().FontSize(38).MaxWidth(200).On(Top, {0, -48}).Into(card._title),
                                       Picture().Size(168).On(Middle, {0, 4}).Into(card._image),
                                       Outlined().FontSize(64).MaxWidth(200).On(Bottom, {0, 70}).Into(card._countText));
        BuildOn(node, Stack(StarBurst().Into(card._particleSystem), Picture("rewards/card_back").Into(card._backFace),
                            front.Into(card._frontFace))
                          .Size(kSize.x, kSize.y)
                          .On(Middle));
    };
    return Node::Instantiate("ChestCard", build, &parent).Require<MainMenuChestCard>();
}

void MainMenuChestCard::SetContent(RewardType kind, int count, LivesCount lives) {
    _countText->Set(AmountText(kind, count, lives));
    const std::string titleKey = RewardTitleKey(kind);
    // The amount is already written by now; the title and picture keep whatever they held before.
    if (titleKey.empty()) return;
    _title->Set(titleKey);
    // Lives given as a count show the plain heart, while lives given as a duration take
    // RewardSprite like the other kinds.
    _image->SetSprite(kind == RewardType::Life && !IsDuration(kind, lives) ? "ui/heart" : RewardSprite(kind));
}

void MainMenuChestCard::ShowLock() {
    _backFace->SetActive(true);
    _frontFace->SetActive(false);
    _frontFace->SetTilt({0, 0});
}

void MainMenuChestCard::ShowReward() {
    PlaySound(EClipName::ChestCardFlip);
    _backFace->SetActive(false);
    _frontFace->SetActive(true);
    // Starts edge-on, just as Deal leaves the back at a tilt of 90, which hides the swap of faces.
    // The two tweens below stand outside Deal's sequence and run beside the descent: 0.15 s of
    // turning ends within its 0.3 s.
    _frontFace->SetTilt({-10, -90});
    Tween::Tilt(*_frontFace, {0, 0}, kHalfTurnSeconds).SetEase(Ease::Linear);
    Tween::Tilt(GetNode(), {0, 0}, kHalfTurnSeconds).SetEase(Ease::Linear);
}

void MainMenuChestCard::PlayParticle() {
    _particleSystem->Play();
    PlaySound(EClipName::GoalCompleteCheck);
}

Tween MainMenuChestCard::Deal(Vec2 start, float peak, Vec2 slot, Callback<> onAppear) {
    Node& node = GetNode();
    node.SetLocalScale(0);
    node.SetOffset(start);
    node.SetActive(false);
    ShowLock();

    const auto appear = [this, onAppear] {
        PlaySound(EClipName::ChestCardDop);
        GetNode().SetActive(true);
        onAppear();
    };
    return Tween::Sequence()
        .AppendInterval(0.3f)
        .AppendCallback(Bind(this, appear))
        .Append(Tween::Scale(node, 1.2f, kFlightSeconds).SetEase(Ease::OutSine))
        .Join(Tween::Shift(node, {start.x, peak}, kFlightSeconds).SetEase(Ease::OutSine))
        .Append(Tween::Tilt(*_backFace, {10, 90}, kHalfTurnSeconds).SetEase(Ease::OutSine))
        .Join(Tween::Tilt(node, {10, 10}, kHalfTurnSeconds).SetEase(Ease::OutSine))
        .AppendCallback(Bind(this, &MainMenuChestCard::ShowReward))
        .Append(Tween::Scale(node, 1, kFlightSeconds).SetEase(Ease::Linear))
        .Join(Tween::Shift(node, slot, kFlightSeconds).SetEase(Ease::OutSine))
        .AppendCallback(Bind(this, &MainMenuChestCard::PlayParticle))
        .AppendInterval(0.1f);
}

}  // namespace yumbo
