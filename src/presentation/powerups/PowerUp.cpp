/*
 * Gives the power-ups shared access to their settings, the event that spends a use, the ice and
 * the refusal of a tap.
 */
#include "presentation/powerups/PowerUp.h"

#include "board/item/IceField.h"
#include "board/item/Item.h"
#include "engine/core/Local.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IGameHUD.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {

const PowerUpConfigurationData& PowerUp::Config() { return *Service<IPowerUpManager>().ConfigData(); }

void PowerUp::Spend(EPowerUpType type) { Events().BroadcastEvent(ETypeEvent::OnPowerUpExecute, type); }

void PowerUp::HoldBackIce() { Local<IceField>().IgnoreIceGeneration(); }

// Spends nothing, and releases the lock even when the cell has no item to shake.
void PowerUp::Refuse(ICellController& cell) {
    if (Item* item = cell.LastItem()) item->ShakeInvalid();
    Hud().SetUnlockInput();
}

}  // namespace yumbo
