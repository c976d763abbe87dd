// The orthographic view of the world, centred on its node, y up. Screen points are pixels from the
// bottom left of the play area.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

class Camera : public Component {
public:
    // At this size a 1080 by 1920 screen shows world sprites pixel for pixel.
    static constexpr float kDefaultSize = 4.8f;
    static constexpr Color kDefaultBackground = Color::Hex(0x2a2166);

    // The camera enabled last, or null.
    static Camera* Main();

    // The main camera's view; without one, that of a default camera at the origin.
    static Affine MainWorldToScreen();
    // Through that view, from and to pointer positions, which count from the top left.
    static Vec2 PointerToWorld(Vec2 pointer);
    static Vec2 WorldToPointer(Vec2 point);

    // Half the visible height, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height.
    float Aspect() const;

    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = kDefaultSize;
    Color _backgroundColor = kDefaultBackground;
};

}  // namespace yumbo
