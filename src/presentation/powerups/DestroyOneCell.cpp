/*
 * Turns a tap into one delayed hit on a cell. Execute rejects cells it can't use, locks input and
 * starts the hammer animation; the animation's callback, DestroyCell, spends the use, collects the
 * top item and books the unlock. The target is kept in _selectedCell between the two.
 */
#include "presentation/powerups/DestroyOneCell.h"

#include "board/api/IExecutionOrderManager.h"
#include "board/api/IInputManager.h"
#include "board/item/Item.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/IAnimationManagement.h"
#include "presentation/powerups/PowerUpConfigurationData.h"

namespace yumbo {
namespace {

constexpr float kSplashSoundDelay = 0.33f;
constexpr float kOutSoundDelay = 0.1f;

}  // namespace

void DestroyOneCell::Execute(ICellController& cell) {
    if (cell.IsEmpty()) return Hud().SetUnlockInput();
    // Both refusals come before the cancel event, so the tool stays armed.
    if (const Item* item = cell.LastItem(); item && !item->CanExecuteByHammer()) return Refuse(cell);

    // The slot is put away now; the use is spent when the blow lands.
    Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType::Hammer);
    Events().BroadcastEvent(ETypeEvent::StartCollectItems);
    PlaySound(EClipName::HammerIn);
    Tasks().StartDelayTask(Bind(this, &DestroyOneCell::PlaySplashSound), kSplashSoundDelay);
    _selectedCell = &cell;
    Hud().SetLockInput();
    Service<IAnimationManagement>().SetHammerToTarget(cell.Position(), Bind(this, &DestroyOneCell::DestroyCell));
}

void DestroyOneCell::DestroyCell() {
    Spend(EPowerUpType::Hammer);
    Tasks().StartDelayTask(Bind(this, &DestroyOneCell::PlayOutSound), kOutSoundDelay);
    Order().AddToExecutionOrder();
    // The top item is looked up now, not at the tap, as this runs only when the animation calls
    // back.
    _selectedCell->CollectLastItem(true, _selectedCell->LastItem());

    const float delay = Config()._destroyOneCellDelay;
    // The execution order entered above and the lock from Execute both end after the same delay.
    Order().RemoveFromExecutionOrder(delay);
    Tasks().StartDelayTask(Bind(this, [] { Hud().SetUnlockInput(); }), delay);
    HoldBackIce();
}

void DestroyOneCell::PlaySplashSound() { PlaySound(EClipName::HammerSplash); }

void DestroyOneCell::PlayOutSound() { PlaySound(EClipName::HammerOut); }

}  // namespace yumbo
