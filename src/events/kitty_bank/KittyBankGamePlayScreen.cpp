/*
 * Flies coins into the bank one after another and answers each landing with a sound, a "Collect"
 * squash and a particle burst. Initialization fills the texts, Initialize starts the staggered Fly
 * routines, and OnCoinAnimationDone is the callback each flight ends with.
 */
#include "events/kitty_bank/KittyBankGamePlayScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/particles/ParticleSystem.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"

namespace yumbo {

Task<> CoinCollectKittyBank::Fly(Callback<> animDoneCallBack, float delayTime) {
    co_await Seconds(delayTime);
    Node& coin = GetNode();
    coin.Require<Animation>().Play();
    const Vec2 start = coin.Position();
    // The last curve key sets the length: with a key at 1 and a speed of 1.1, a flight takes about
    // 0.91 s.
    for (float time = 0; time <= _curve.Points().back().x; time += Time::Delta() * MULTI_CURVE_SPEED) {
        // The product is taken per axis: x moves evenly while y follows the curve, which bends the
        // path into an arc.
        coin.SetPosition(start + (_endPosition->Position() - start) * Vec2{Clamp01(time), _curve.Evaluate(time)});
        co_await NextFrame();
    }
    animDoneCallBack();
    coin.SetActive(false);
}

void KittyBankGamePlayScreen::Initialization() {
    SetIsDestroy(true);
    const auto bank = KittyBankGameEventController::Find();
    _coinAddedText->Set(look::Digits(fmt::format("+{}", bank->Definition().CoinPerWin)));
    _coinStoredText->Set(look::Digits(bank->Progress().CoinCollected));
}

void KittyBankGamePlayScreen::Initialize() {
    _coinsParent->SetActive(true);
    float delay = 0;
    for (const auto& coin : _coins) {
        // The delay grows before it is passed on, so the first coin waits 0.3 s and the fifth 1.5
        // s.
        coin->Initialize(Bind(this, &KittyBankGamePlayScreen::OnCoinAnimationDone), delay += DELAY_PER_COIN);
    }
}

void KittyBankGamePlayScreen::OnCoinAnimationDone() {
    PlaySound(EClipName::AddCoin);
    GetNode().Require<Animator>().SetTrigger("Collect");
    _particle->Play();
}

}  // namespace yumbo
