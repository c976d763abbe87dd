// A stone owl on 2 x 2 cells, which groups cannot harm. Two boosts or power-ups crack it, and the third breaks it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/FourCellItem.h"

namespace yumbo {

class Statue : public FourCellItem, public IDestroyable {
public:
    static constexpr std::string_view UPGRADE_PARTICLE_NAME = "StatueParticle";
    static constexpr const char* UPGRADE_ANIMATION_NAME = "StatueUpgrading";
    static constexpr std::string_view EXPLOSION_PARTICLE_NAME = "StatueExplosionParticle";
    static constexpr const char* EXPLOSION_ANIMATION_NAME = "StatueExplosion";
    static constexpr int kStages = 3;

    // Wired by the template: a picture for each number of hits taken.
    std::array<Sprite, kStages> _statueSprites;

    void SetItem();
    // Called by the explosion's clip.
    void Disable() { DisableSceneObject(); }

    EItemType Type() const override { return EItemType::Statue; }
    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return false; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    void Upgrade();

    int _blastCount = 0;
};

}  // namespace yumbo
