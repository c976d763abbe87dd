// A heads-up display that only counts how often it got the back key.
#pragma once

#include "framework/screens/FUIElement.h"
#include "gameflow/api/IGameHUD.h"

namespace yumbo {

// Stands in for the real display in tests: back key presses raise a public counter that a test can
// read, while the other calls do nothing or return empty values. Input therefore reads as unlocked
// even after SetLockInput, and locking the back button does not stop the counting.
// ShowColorSelectionPanel drops its callback without calling it, so code that waits for a chosen
// colour gets no answer from this display.
struct FakeGameHUD : FUIElement, IGameHUD {
    void OnCancelButtonClick() override { ++backPresses; }

    Vec2 MoveCountTextPosition() const override { return {}; }
    void SetBackground(const Sprite& sprite) override {}
    Vec2 GoalPanelArrowPoint() const override { return {}; }
    std::vector<Rect> BarRects() const override { return {}; }
    std::vector<Rect> ReadingRects() const override { return {}; }
    float GoalCountTextSize() const override { return 0; }
    void CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) override {}
    void CollectObjctive(int index, int count) override {}
    void ShowColorSelectionPanel(const std::vector<EColor>& colors, Callback<int> onColorSelect) override {}
    bool IsInputLock() const override { return {}; }
    void SetLockInput() override {}
    void SetUnlockInput() override {}
    void ResetInputLock() override {}
    void SetLockBackButtonState(bool locked) override {}
    void BoldGoalPanel() override {}
    void BackGoalPanelToNormal() override {}
    void BoldPowerUpPanel(EPowerUpType type, Node& parent) override {}
    Vec2 GetPowerUpArrowPosition(EPowerUpType type) const override { return {}; }
    void DisablePowerUpHilight() override {}

    int backPresses = 0;
};

}  // namespace yumbo
