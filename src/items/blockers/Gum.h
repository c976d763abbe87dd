// Wrapped gum falls with the cubes. The first hit unwraps it, and it sticks to its cell; the second clears it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Gum : public Breakable {
public:
    static constexpr std::string_view GUM_PARTICLE = "GumParticle";
    static constexpr std::string_view GUMBOX_PARTICLE = "GumBoxParticle";

    void ResetItem();

    EItemType Type() const override { return EItemType::Gum; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(kUnwrapped); }

private:
    static constexpr int kUnwrapped = 0;
    static constexpr int kWrapped = 1;

    bool AlwaysEmits() const override { return true; }
    void ShowHit(int hitsLeft) override;
    void Upgrade();
};

}  // namespace yumbo
