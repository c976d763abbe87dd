// A component that is drawn: a sprite, a picture, a label. This much of it is what clips and tweens can change.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Sprite;

class Visual : public Component {
public:
    const Color& GetColor() const { return _color; }
    virtual void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    virtual void SetSprite(const Sprite& sprite) {}

private:
    Color _color;
};

}  // namespace yumbo
