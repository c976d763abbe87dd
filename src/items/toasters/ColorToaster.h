// A toaster that heeds only groups of its colour. Its toasts count for the toaster goal of that colour, if the level
// has one, and else for the plain one.
#pragma once

#include "engine/gfx/SpriteRenderer.h"
#include "items/toasters/Toaster.h"

namespace yumbo {

class ColorToaster : public Toaster {
public:
    // Wired by the template: the top with the slot, behind the toast.
    SpriteRenderer* _spriteZiroLayer = nullptr;

    void SetData(EColor color) {
        _toasterColor = static_cast<EColor>(Checked(static_cast<int>(color), 1, COLOR_COUNT));
        ShowItemSprite(SubType());
        _spriteZiroLayer->SetSprite(ItemSprite(SubType() + COLOR_COUNT));
    }

    int SubType() const override { return static_cast<int>(_toasterColor); }

private:
    bool IsHitBy(EColor color) const override { return color == _toasterColor; }

    EColor _toasterColor = EColor::None;
};

}  // namespace yumbo
