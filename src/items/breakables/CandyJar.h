// A jar of sweets that breaks beside a group of its own colour, or under any boost.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class CandyJar : public Breakable {
public:
    static constexpr std::string_view PARTICLE_NAME = "CandyJarParticle";

    void SetData(EColor color);

    EItemType Type() const override { return EItemType::CandyJar; }
    int SubType() const override { return static_cast<int>(_candyJarColor); }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    bool IsHitBy(EColor color) const override { return color == _candyJarColor; }
    void CreateParticle() const;

    EColor _candyJarColor = EColor::None;
};

}  // namespace yumbo
