// A picture and "+N" that rise from the board and fade. It then switches itself off, which returns it to its pool.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace yumbo {

class Sprite;
class SpriteRenderer;
class TextRenderer;

class GameplayPopupView final : public Component {
public:
    static constexpr const char* kPoolName = "GameplayPopupView";

    static void Build(Node& node);

    // `scale` is the picture's alone.
    void Setup(const Sprite& sprite, const std::string& count, float scale);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<TextRenderer> _countText;
    float _offsetY = 0.9f;  // how far it rises, in world units
};

}  // namespace yumbo
