// The daily bonus: nine cards lie face down, and the player wins what is on the one that they tap. Leaving without a
// choice keeps the bonus for later.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/screens/FUIElement.h"
#include "menu/daily_bonus/DailyBonusItem.h"
#include "menu/daily_bonus/DailyRewards.h"

namespace yumbo {

class DailyBonusScreen final : public FUIElement {
public:
    static constexpr const char* SCREEN_NAME = "DailyBonusScreen";

    void Initialization() override;
    Task<> OnEnter() override;
    Task<> OnExit() override;
    void ForceExit() override;
    void OnCancelButtonClick() override { CloseScreen(); }

private:
    friend void LayOut(DailyBonusScreen& screen);

    void OnTryToOpen();
    void StartCardSpread();
    void OnClick(int index);
    void AnnounceWin(const DailyBonusItem& card);
    void PlayParticleItem(Vec2 position);
    void CloseScreen();

    Ref<Animator> _animatorButton;  // on the claim button, which it hides until "Run"
    Ref<ui::Image> _blackPanel;
    Ref<ParticleSystem> _particleSystemItem;
    Ref<look::Text> _textDescription;
    std::vector<Ref<DailyBonusItem>> _dailyBonusItems;

    DailyDeal _randomArray = NewDailyDeal();
    std::optional<EDailyRewardType> _selecetdTypeItem;
    bool _isDealt = false;  // until the screen closes, so that uncovering it deals no second bonus
    Color _colorAlpha;
    Tween _spread;
    Tween _announcement;
};

}  // namespace yumbo
