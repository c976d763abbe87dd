// One card of the daily bonus. Its first child sways by itself, and holds the part that turns over.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "look/Text.h"
#include "menu/api/EDailyRewardType.h"

namespace yumbo {

class DailyBonusItem final : public Component {
public:
    EDailyRewardType RewardType() const { return _rewardType; }
    ui::Button& ButtonItem() const { return *_buttonItem; }

    // Lays the card face down with a new reward. `spriteGlow` may be empty.
    void ResetThis(EDailyRewardType rewardType, const Sprite& sprite, const Sprite& spriteGlow);
    // The selected card grows and the others shrink. `callFinish` runs as the face comes into view.
    void PlayTurnAnimation(float delayTime, float rotateTime, bool cardSelected, Callback<> callFinish = {});

private:
    friend void LayOut(DailyBonusItem& card);

    void ShowFace(bool faceUp);
    Task<> StartSwaying();

    Ref<Node> _cardAnimator;
    Ref<Node> _front;
    Ref<Node> _back;
    Ref<Node> _glowCard;
    Ref<ui::Button> _buttonItem;
    Ref<ui::Image> _picture;
    Ref<ui::Image> _glowTexture;
    Ref<look::Text> _title;
    EDailyRewardType _rewardType = EDailyRewardType::Coins;
    Tween _turn;
};

}  // namespace yumbo
