// A steel crate. Groups leave no mark on it; one boost or power-up breaks it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class MetalLego : public Breakable {
public:
    static constexpr std::string_view PARTICLE_NAME = "MetalLegoParticle";

    EItemType Type() const override { return EItemType::MetalLego; }

    // It counts, and its picture flies, however it goes.
    void DestroyItem(bool isEmit, bool) override {
        if (isEmit) SpawnEffect(PARTICLE_NAME);
        ReportCollected(true, true);
        DisableSceneObject();
    }

private:
    bool IsHitBy(EColor) const override { return false; }
    bool AlwaysEmits() const override { return true; }
};

}  // namespace yumbo
