// Shown on the home page after a win that added to the bank: coins fly into it until the player taps. It is built anew
// each time.
#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "events/view/GameEventScreen.h"

namespace yumbo {

class ParticleSystem;
namespace look {
class Text;
}

// One coin's flight. `curve` is the share of the height to `end` that it has climbed, over time.
class CoinCollectKittyBank final : public Component {
public:
    static constexpr float MULTI_CURVE_SPEED = 1.1f;

    CoinCollectKittyBank(Curve curve, Ref<Node> end) : _curve(std::move(curve)), _endPosition(end) {}

    void Initialize(Callback<> animDoneCallBack, float delayTime) { StartRoutine(Fly(animDoneCallBack, delayTime)); }

private:
    Task<> Fly(Callback<> animDoneCallBack, float delayTime);

    Curve _curve;
    Ref<Node> _endPosition;
};

class KittyBankGamePlayScreen final : public GameEventScreen {
public:
    static constexpr const char* SCREEN_NAME = "KittyBankGamePlayScreen";
    static constexpr float DELAY_PER_COIN = 0.3f;

    void Initialization() override;
    // Called by the opening clip: starts the coins.
    void Initialize();

private:
    friend void LayOut(KittyBankGamePlayScreen& screen);

    void OnCoinAnimationDone();

    Ref<Node> _coinsParent;
    std::vector<Ref<CoinCollectKittyBank>> _coins;
    Ref<Node> _slot;
    Ref<ParticleSystem> _particle;
    Ref<look::Text> _coinStoredText;
    Ref<look::Text> _coinAddedText;
};

}  // namespace yumbo
