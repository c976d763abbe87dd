/*
 * Turns one card from its back to its face. ResetThis gives it a reward, undoes what an earlier
 * turn left behind and sets it swaying; PlayTurnAnimation tilts it edge-on, swaps the faces and
 * tilts it flat again. The sway moves the first child and the turn moves a part inside it, so both
 * can run without overwriting each other.
 */
#include "menu/daily_bonus/DailyBonusItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "menu/daily_bonus/DailyRewards.h"

namespace yumbo {
namespace {

// At 90 degrees the card shows no surface, so the faces can be swapped unseen.
constexpr Vec2 kEdgeOn{0, -90};
constexpr float kPeakScale = 1.7f;
constexpr float kSelectedScale = 1.2f;
constexpr float kPassedOverGlow = 0.15f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kLongestSwayDelay = 0.5f;

}  // namespace

void DailyBonusItem::ResetThis(EDailyRewardType rewardType, const Sprite& sprite, const Sprite& spriteGlow) {
    // A turn still running would go on tilting the card, and might show the new reward too soon.
    _turn.Kill();
    _rewardType = rewardType;
    _picture->SetSprite(sprite);
    _glowTexture->SetSprite(spriteGlow);
    _title->Set(DailyRewardTitleKey(rewardType));
    // The last turn may have left the card at 1.2 times its size, or its glow at 0.15.
    _cardAnimator->SetLocalScale(1);
    _glowCard->SetOpacity(1);
    _cardAnimator->SetTilt({0, 0});
    ShowFace(false);
    StartRoutine(StartSwaying());
}

Task<> DailyBonusItem::StartSwaying() {
    // The random wait and the choice between two clips keep the cards from swaying in step.
    co_await Seconds(Random::Range(0.0f, kLongestSwayDelay));
    GetNode().Child(0).Require<Animator>().Play(Random::Range(0, 2) == 0 ? "DailyItem1" : "DailyItem");
}

void DailyBonusItem::PlayTurnAnimation(float delayTime, float rotateTime, bool cardSelected, Callback<> callFinish) {
    Node& part = *_cardAnimator;
    // With a delay of 1 second and a turn of 0.2, the face appears at 1.2 and the card lies flat
    // at 1.4.
    const float edgeOnAt = delayTime + rotateTime;
    _turn = Tween::Sequence()
                .Insert(delayTime, Tween::Tilt(part, kEdgeOn, rotateTime).SetEase(Ease::Linear))
                .InsertCallback(edgeOnAt, Bind(this,
                                               [this, callFinish] {
                                                   ShowFace(true);
                                                   callFinish();
                                               }))
                .Insert(edgeOnAt, Tween::Tilt(part, {0, 0}, rotateTime).SetEase(Ease::Linear));
    if (cardSelected) {
        // The card peaks at 0.2 seconds and settles at 0.4. These times count from the start of
        // the sequence and ignore delayTime.
        _turn.Insert(0, Tween::Scale(part, kPeakScale, kScaleSeconds).SetEase(Ease::OutExpo))
            .Insert(kScaleSeconds, Tween::Scale(part, kSelectedScale, kScaleSeconds).SetEase(Ease::InExpo));
    } else {
        // A card left over keeps its size and only glows less, so that its face takes the place its back had.
        _glowCard->SetOpacity(kPassedOverGlow);
    }
}

void DailyBonusItem::ShowFace(bool faceUp) {
    _front->SetActive(faceUp);
    _back->SetActive(!faceUp);
    // The glow follows the face, so dimming it ahead of the turn does not show.
    _glowCard->SetActive(faceUp);
}

}  // namespace yumbo
