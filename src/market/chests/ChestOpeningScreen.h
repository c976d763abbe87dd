// What the screens that open a chest have in common: the chest falls in and fidgets, Open deals its cards one by one,
// and Claim folds everything away. The back key does nothing.
#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "framework/screens/FUIElement.h"
#include "market/api/Reward.h"
#include "market/rewards/RewardAmount.h"

namespace yumbo {

class ChestFigure;
class MainMenuChestCard;
class ParticleSystem;
namespace ui {
class Button;
}

class ChestOpeningScreen : public FUIElement {
public:
    // Merely covered, the contents must not be lost.
    bool StaysOpenWhileStacked() const override { return !_rewards.empty(); }

    // One of the colours in RewardArt.h.
    void SetChestColor(const std::string& color);
    void OnOpenButtonClicked();
    void OnClaimButtonClicked();

protected:
    // `firstCardDelay` is how long the open chest stands before its first card; `lives`, what its lives count.
    ChestOpeningScreen(const char* screenName, float firstCardDelay, LivesCount lives)
        : _screenName(screenName), _firstCardDelay(firstCardDelay), _lives(lives) {}

    // Slots are in rows of three, the first just above the chest.
    void LayOut(int slotCount);

    void OnAreaInitialization() final { ResetScreen(); }
    Task<> OnAreaEnter() final;
    Task<> OnAreaExit() final;
    void OnAreaForceExit() final { ResetScreen(); }

    virtual size_t SlotOf(size_t rewardIndex) const { return rewardIndex; }
    // When Claim is pressed, and when the screen has folded away.
    virtual void OnClaim() {}
    virtual void OnClaimChestDone() = 0;

    std::vector<Reward> _rewards;

private:
    void ResetScreen();
    void PlayFallAnimation();
    void OnFallAnimationComplete();
    void ShowNextReward(bool isFirst);
    void DealNextCard();

    const char* _screenName;
    float _firstCardDelay;
    LivesCount _lives;

    Ref<Node> _stage;
    Ref<Node> _circle;
    Ref<ChestFigure> _chest;
    Ref<ui::Button> _openButton;
    Ref<ui::Button> _claimButton;
    Ref<ParticleSystem> _starsParticle;
    // From the middle of the stage.
    Vec2 _cardStart{};
    std::vector<Vec2> _cardSlots;

    std::vector<Ref<MainMenuChestCard>> _chestCards;
    Tween _sequence;  // the step that is playing
    bool _hasEntered = false;
    bool _hasOpened = false;
};

}  // namespace yumbo
