// The header's coin count. Spending shows at once; a gain stays unshown until whoever granted it raises
// UpdateCoinCountInHeader, and is then counted up in at most five ticks. Whatever changed while the menu was away (a
// level's shop, its rewards, a win) is shown when the panel is seen again: a gain counted up, a loss at once.
#pragma once

#include <cstdint>

#include "engine/particles/ParticleSystem.h"
#include "look/Text.h"

namespace yumbo {

class MainMenuCoinPanel final : public Component {
public:
    void OnClick();

private:
    friend void LayOut(MainMenuCoinPanel& panel);

    void Awake() override;
    void OnEnable() override;
    void ResetCoinPanel();
    void OnCoinCountChange(uint32_t coinCounts, uint32_t lastCoin);
    Task<> UpdateCoinCountInHeader();
    void UpdateCoinCount();
    void UpdateCoinOnLocalize();
    void PlayAnimation();
    void Show(int64_t coins);

    Ref<look::Text> _coinCountLabel;
    Ref<ParticleSystem> _coinParticle;
    int64_t _currentDisplayedCoin = 0;
    int64_t _currentPlayerCoin = 0;
    int64_t _coinUpdateSteps = 0;
    bool _isCounting = false;  // from a count's sparkle until it shows the true count
};

}  // namespace yumbo
