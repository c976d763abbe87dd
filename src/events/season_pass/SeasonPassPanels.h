// The rows of the season-pass screen: one for each stage, and one for the grand prize.
#pragma once

#include "engine/scene/Component.h"
#include "events/api/SeasonPassData.h"
#include "look/Element.h"

namespace yumbo {

class IRewardController;
class SeasonPassGameEventController;
namespace ui {
class Button;
}

// A reward's place in a row, with the marks of its state. It must stay where it is once its element has been made.
class SeasonPassRewardSlot {
public:
    look::Element MakeElement(const char* background, const std::string& buttonName);

    // Gives the controller a view here to play its claim on. Without one the slot is left empty.
    void Fill(IRewardController* reward);
    void Show(RewardState state, Callback<> onClaim);
    void ShowLocked(Callback<> onTap);

private:
    void ShowMarks(bool claim, bool checkMark, bool lock, Callback<> onTap);

    Ref<ui::Button> _button;
    Ref<Node> _parent;
    Ref<Node> _claim;
    Ref<Node> _checkMark;
    Ref<Node> _lock;
    bool _isFilled = false;
};

// Its buttons are "Free<stage>" and "Pass<stage>".
class SeasonPassRewardPanel final : public Component {
public:
    static constexpr float kLength = 296;

    SeasonPassRewardPanel(SeasonPassGameEventController& controller, int stageIndex);

    void Setup();
    void Repaint();
    // As it was before its stage was filled.
    void ShowNotReady() { Paint(RewardState::NotReady, RewardState::NotReady); }

private:
    void LayOut();
    void Paint(RewardState free, RewardState seasonPass);
    void Claim(bool isFree);
    void OnLockTapped();

    Ref<SeasonPassGameEventController> _controller;
    int _stageIndex;
    SeasonPassRewardSlot _free;
    SeasonPassRewardSlot _seasonPass;
};

class SeasonPassGrandPrizePanel final : public Component {
public:
    static constexpr float kLength = 440;

    explicit SeasonPassGrandPrizePanel(SeasonPassGameEventController& controller);

    void Setup();
    void Repaint();

private:
    void LayOut();
    void Claim();

    Ref<SeasonPassGameEventController> _controller;
    SeasonPassRewardSlot _prize;
};

}  // namespace yumbo
