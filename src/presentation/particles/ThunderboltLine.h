// A jagged line that grows from one point to another and keeps writhing there. Its node carries a LineRenderer, and
// its first child marks the end.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace yumbo {

class ThunderboltLine : public Component {
public:
    // Set by the template.
    bool _allowFired = true;
    float _speedLerp = 1;  // How fast the line grows.
    float _speed = 1;      // How fast it writhes.
    float _vibration = 6.5f;
    float _difference = 5.136514f;

    // The callback runs once, when the line has reached the end.
    void SetLinePosition(Vec2 startPosition, Vec2 endPosition, Callback<> callBack);

private:
    void FixedUpdate() override;
    std::vector<Vec2> Zigzag() const;

    Vec2 _targetStartPosition{};
    Vec2 _targetEndPosition{};
    Vec2 _tempEndtPos{};
    Callback<> _onEndPosition;
};

}  // namespace yumbo
