// The number that rises from where points were earned. Pooled.
#pragma once

#include "board/api/ItemEnums.h"
#include "presentation/flyers/PooledEffect.h"

namespace yumbo {

class TextRenderer;

class ScoreBlast : public PooledEffect {
public:
    static constexpr const char* kPoolName = "ScoreBlast";

    // Wired by the template.
    TextRenderer* _text = nullptr;

    void DisplayScore(int score, Vec2 position, EColor textColor);

private:
    void Update() override;
    bool RiseUp();

    Vec2 _targetPosition{};
};

}  // namespace yumbo
