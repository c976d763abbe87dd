// A penguin snowed in on its cell. Three hits dig it out, and the fourth sets it free.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Snowy : public Breakable {
public:
    // By the number of hits taken.
    static constexpr std::array SNOWY_ANIMATIONS{"Snowy0", "Snowy1", "Snowy2", "Snowy3"};
    static constexpr std::string_view EXPLOSION_PARTICLE = "SnowyExplosionParticle";
    static constexpr std::string_view SNOWY_PARTICLE = "SnowyParticle";

    void ResetItem();

    EItemType Type() const override { return EItemType::Snowy; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void ShakeInvalid() override;

private:
    bool AlwaysEmits() const override { return true; }
    void ShowHit(int hitsLeft) override;
};

}  // namespace yumbo
