// Everything around the board while a level is played. It exists once for the whole run, builds its pieces on the
// layers of the main canvas, counts the input locks, and dims the display while a power-up is armed.
#pragma once

#include "framework/screens/FUIElement.h"
#include "gameflow/api/IGameHUD.h"

namespace yumbo {

class ColorSelectionPanel;
class GameplayFooterBar;
class GameplayHeaderBar;
class MainCanvasManagement;
namespace ui {
class Image;
}

class GameHUD final : public FUIElement, public IGameHUD {
public:
    void Initialization() override;
    void SetActivation(bool state) override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override;

    Vec2 MoveCountTextPosition() const override;
    void SetBackground(const Sprite& sprite) override;
    Vec2 GoalPanelArrowPoint() const override;
    std::vector<Rect> BarRects() const override;
    std::vector<Rect> ReadingRects() const override;
    float GoalCountTextSize() const override;
    void CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) override;
    void CollectObjctive(int index, int count) override;
    void ShowColorSelectionPanel(const std::vector<EColor>& colors, Callback<int> onColorSelect) override;

    bool IsInputLock() const override;
    void SetLockInput() override { SetLocks(_inputLockLayer + 1); }
    void SetUnlockInput() override;
    void ResetInputLock() override { SetLocks(0); }
    void SetLockBackButtonState(bool locked) override { _isBackButtonLock = locked; }

    void BoldGoalPanel() override;
    void BackGoalPanelToNormal() override;
    void BoldPowerUpPanel(EPowerUpType type, Node& parent) override;
    Vec2 GetPowerUpArrowPosition(EPowerUpType type) const override;
    void DisablePowerUpHilight() override;

    // From the tap that opens the options panel until the one that folds it away.
    bool IsOptionPanelOpen() const;

private:
    friend void BuildGameHUD(Node& node);

    void BuildPieces();
    void SetLocks(int locks);
    void OnPowerUpSelected(EPowerUpType type);
    void ResetPowerUp(EPowerUpType type);
    void OnColorSelect(int index);
    void RefreshProgress();
    void MoveBarsUnder(Node& parent);

    Ref<MainCanvasManagement> _mainCanvasManagement;
    Ref<ui::Image> _background;
    Ref<GameplayHeaderBar> _headerBar;
    Ref<GameplayFooterBar> _footerBar;
    Ref<ColorSelectionPanel> _colorSelectionPanel;
    Callback<int> _onColorSelect;  // set while the colour choice is open
    int _inputLockLayer = 0;
    bool _isBackButtonLock = false;
};

// Makes a child of the main canvas's background layer the display, and registers it as IGameHUD.
void BuildGameHUD(Node& node);

}  // namespace yumbo
