// Small motions that run by themselves whenever their node is on: add one with Element::With. They keep real time, so
// they go on while the game is paused.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo::look {

// Grows and fades into view each time the node is switched on.
class Appear final : public Component {
public:
    explicit Appear(float delay = 0, float fromScale = 0.6f) : _delay(delay), _fromScale(fromScale) {}

    bool IsOver() const;

private:
    void OnEnable() override;
    void Update() override;
    void Show(float progress);

    float _delay;
    float _fromScale;
    float _elapsed = 0;
};

// Turns clockwise.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : _speed(degreesPerSecond) {}

private:
    void Update() override;

    float _speed;
};

// Swells and shrinks gently, to draw the eye.
class Breathe final : public Component {
public:
    explicit Breathe(float amount = 0.04f) : _amount(amount) {}

private:
    void Update() override;
    void OnDisable() override;

    float _amount;
};

}  // namespace yumbo::look
