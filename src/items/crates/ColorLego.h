// A painted crate, which only groups of its own colour hit. Boosts hit it like any crate.
#pragma once

#include "board/api/EItemType.h"
#include "items/crates/Lego.h"

namespace yumbo {

class ColorLego : public Lego {
public:
    static constexpr std::string_view COLOR_COOKIE_PARTICLE_NAME = "ColorCookiesParticle";

    void SetData(int pieceCount, EColor color);

    EItemType Type() const override { return EItemType::ColorLego; }
    int SubType() const override { return static_cast<int>(_legoColor); }
    // The goal shows the coloured item, not the plain lego's first piece.
    Sprite GetObjectiveSprite() const override {
        return Item::GetObjectiveSprite();  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    bool IsHitBy(EColor color) const override { return color == _legoColor; }
    void CreateParticle() const override;

    EColor _legoColor = EColor::None;
};

}  // namespace yumbo
