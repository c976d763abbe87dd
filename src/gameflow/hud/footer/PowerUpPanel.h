// The five power-up slots. It keeps their counts, and the profile's, in step with what is bought and used, raises the
// armed slot above the dimming, and answers the back key during play.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class BlackPanel;
class PowerUpBound;

class PowerUpPanel final : public Component {
public:
    void Initialization();
    void SetBlackPanel(BlackPanel& blackPanel);

    int BoundsCount() const { return static_cast<int>(_powerUpBound.size()); }
    PowerUpBound& operator[](EPowerUpType type) const;

    // Raises the slot onto `parent` and marks it as the armed one.
    void HilightPowerUp(EPowerUpType type, Node& parent);
    void SetPowerUpHilightActive(bool active);
    void DisableActivePowerUp();

private:
    friend void LayOut(PowerUpPanel& panel);

    void InitialPowerUpPanel();
    void OnPowerUpSelected(EPowerUpType type);
    void OnPowerUpExecute(EPowerUpType type);
    void ResetPowerUp(EPowerUpType) { DisableActivePowerUp(); }
    void IncreasePowerUp(EPowerUpType type);
    void RefreshPowerUp(int index);
    void OnCancle();

    std::vector<Ref<PowerUpBound>> _powerUpBound;  // by EPowerUpType
    Ref<Node> _highLightParticle;
    Ref<BlackPanel> _blackPanel;
    std::optional<EPowerUpType> _selectedPower;
};

}  // namespace yumbo
