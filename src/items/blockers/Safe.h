// Chained to its cell until the first hit opens it. From then on it falls, and a second hit breaks it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Safe : public Breakable {
public:
    static constexpr std::string_view PARTICLE_UPGRADE = "SafeUpgradeParticle";
    static constexpr std::string_view PARTICLE_DESTROY = "SafeDestroyParticle";
    static constexpr const char* ANIMATION_UPGRADE = "SafeUpgrade";
    static constexpr const char* ANIMATION_IDLE = "SafeIdle";

    void SetItem();

    EItemType Type() const override { return EItemType::Safe; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void ShakeInvalid() override;
    void PlayElasticAnimation() override;

private:
    bool AlwaysEmits() const override { return true; }
    void ShowHit(int) override { Upgrade(); }
    void Upgrade();
};

}  // namespace yumbo
