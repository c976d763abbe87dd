// The sauce: gives one cube or colour pot a colour of the player's choice. The use is spent when the colour is chosen.
#pragma once

#include <optional>
#include <vector>

#include "board/api/ItemEnums.h"
#include "framework/tasks/ITaskManager.h"
#include "presentation/powerups/PowerUp.h"

namespace yumbo {

class IColorChangeable;

class PaintBrush final : public PowerUp {
public:
    void BeginPlay() override;
    void Execute(ICellController& cell) override;

private:
    void OnItemSelect(ICellController& cell, IColorChangeable& item);
    void OnChooseState(int selectedColor);
    void CancelAction(EPowerUpType type);
    void ChangeItemColor();
    void UnlockGame();

    // The selected item bobs while it waits for its colour.
    void StartShackItem();
    void ShakeItem();
    void SetItemNormal();

    std::vector<EColor> _colorOption;
    std::optional<EColor> _selectedColor;
    // Items are pooled for the whole run, so the pointer stays good.
    IColorChangeable* _selectedItem = nullptr;
    ICellController* _selectedCell = nullptr;
    TaskId _taskId = kNoTask;
    float _normalTime = 0;
    float _startY = 0;
};

}  // namespace yumbo
