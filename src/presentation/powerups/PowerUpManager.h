// Owns the five power-ups: unlocks them as the player's level grows, arms one when its slot is tapped, and hands it the
// next tap on the board. The uses themselves are kept by the player's profile.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "presentation/api/IPowerUpManager.h"
#include "presentation/powerups/PowerUp.h"

namespace yumbo {

class PowerUpManager final : public Object, public IPowerUpManager {
public:
    PowerUpManager();

    void Initialization() override;
    bool CheckForUnlockPowerUp(int levelIndex) override;
    Task<bool> CheckToShowPowerupUnlock(Callback<> closeCallBack) override;
    const PowerUpConfigurationData* ConfigData() const override { return _configData.get(); }
    bool IsPowerUpActive() const override { return _selectedItem.has_value(); }
    int PowerUpsCount() const override;
    void RunPowerUp(ICellController& cell) override;

private:
    void LoadConfiguration();
    void MakePowerUps();
    PowerUp* ActivePowerUp() const;
    void PowerUpClicked(EPowerUpType type);
    Task<> OfferToBuy(EPowerUpType type);
    void ResetPowerUpSlot(EPowerUpType) { _selectedItem.reset(); }
    void RefreshPowerUps();

    std::shared_ptr<const PowerUpConfigurationData> _configData;
    std::vector<std::unique_ptr<PowerUp>> _powerUps;    // by type; null where the settings name none
    std::optional<EPowerUpType> _unlockedPowerupIndex;  // unlocked, and not yet announced
    std::optional<EPowerUpType> _selectedItem;
};

}  // namespace yumbo
