/*
 * Recolours one item in two stages, the choice and the delivery. A tap stores the item and its
 * cell, starts the item bobbing and opens a colour panel; OnChooseState turns the answer into a
 * colour, spends the use and sends a bottle whose callback applies it. _selectedColor holds a
 * value only between choice and change, and so marks the time when cancelling has no effect.
 */
#include "presentation/powerups/PaintBrush.h"

#include <cmath>
#include <utility>

#include "board/api/IGridManager.h"
#include "board/api/IInputManager.h"
#include "board/item/Item.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/powerups/PowerUpConfigurationData.h"
#include "presentation/powerups/Suace.h"

namespace yumbo {
namespace {

constexpr float kUnlockDelay = 0.9f;

}  // namespace

void PaintBrush::BeginPlay() {
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, &PaintBrush::CancelAction));
}

void PaintBrush::Execute(ICellController& cell) {
    // The tap's lock goes back whatever the cell holds; OnChooseState takes a new one, which
    // UnlockGame releases.
    Hud().SetUnlockInput();
    if (IColorChangeable* item = cell.ColorChangeable()) {
        OnItemSelect(cell, *item);
    } else if (Item* other = cell.LastItem()) {
        other->Execute(nullptr);
    } else {
        // A player may well tap an empty cell: like the hammer, the sauce just waits for another one.
        Log::Warning("last item in pain brush is null");
    }
}

void PaintBrush::OnItemSelect(ICellController& cell, IColorChangeable& item) {
    _colorOption.clear();
    for (int number = 1; number <= yumbo::COLOR_COUNT; ++number) {
        // The panel's answer is an index into this list, not a colour: with 4 colours and an item
        // of colour 2, the list is 1, 3, 4 and answer 1 means colour 3.
        if (const auto color = static_cast<EColor>(number); color != item.ItemColor()) _colorOption.push_back(color);
    }
    // An item still bobbing must be put back before _selectedItem and _startY are overwritten.
    SetItemNormal();
    _selectedCell = &cell;
    _selectedItem = &item;
    StartShackItem();
    Hud().ShowColorSelectionPanel(_colorOption, Bind(this, &PaintBrush::OnChooseState));
}

void PaintBrush::OnChooseState(int selectedColor) {
    SetItemNormal();
    // A negative answer picks nothing; a null item means the choice was cancelled meanwhile.
    if (selectedColor < 0 || !_selectedItem) return;

    _selectedColor = _colorOption.at(selectedColor);
    Hud().SetLockInput();
    Spend(EPowerUpType::Sauce);

    auto* bottle = Pools().GetObject<Suace>(Suace::kPoolName);
    if (!bottle) {
        Log::Warning("sauce Not Exist MIXEROBJECT in pooling");
        return ChangeItemColor();
    }
    const Vec2 target = _selectedCell->Position();
    bottle->SetValues({target.x, VisitingTool::kBelowScreen}, target, *_selectedColor,
                      Bind(this, &PaintBrush::ChangeItemColor));
}

void PaintBrush::CancelAction(EPowerUpType type) {
    // Once the bottle is on its way there is nothing left to cancel.
    if (type != EPowerUpType::Sauce || _selectedColor) return;
    SetItemNormal();
    _selectedItem = nullptr;
}

// The bottle calls twice; the first call acts.
void PaintBrush::ChangeItemColor() {
    const auto color = std::exchange(_selectedColor, std::nullopt);
    if (!color) return;
    std::exchange(_selectedItem, nullptr)->SetItemColor(*color);
    Tasks().StartDelayTask(Bind(this, &PaintBrush::UnlockGame), kUnlockDelay);
}

void PaintBrush::UnlockGame() {
    Hud().SetUnlockInput();
    Grid().CheckDeadLock();
}

void PaintBrush::StartShackItem() {
    _normalTime = 0;
    // Not the height of the item, which may not have landed yet.
    _startY = _selectedCell->Position().y;
    // The lambda never asks to stop, so the bob lasts until SetItemNormal removes the task.
    _taskId = Tasks().RepeadTaskUntil(this, [this] {
        ShakeItem();
        return false;
    });
}

void PaintBrush::ShakeItem() {
    // A triangle wave: times 0, 0.5, 1, 1.5 and 2 give dips 0, 0.5, 1, 0.5 and 0, so each cycle
    // starts and ends at _startY.
    const float dip = 1 - std::abs(std::fmod(_normalTime, 2.0f) - 1);
    _normalTime += Time::Delta() * Config()._paintShakeSpeed;
    _selectedItem->SetPosition({_selectedItem->Position().x, _startY - Config()._paintSnopValue * dip});
}

void PaintBrush::SetItemNormal() {
    if (_taskId == kNoTask) return;
    Tasks().RemoveTask(std::exchange(_taskId, kNoTask));
    _selectedItem->SetPosition({_selectedItem->Position().x, _startY});
}

}  // namespace yumbo
