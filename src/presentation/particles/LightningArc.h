// Draws flickering lightning from where its node was first shown to wherever the node has got since.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace yumbo {

class LineRenderer;

class LightningArc : public Component {
public:
    // Wired by the template.
    std::vector<LineRenderer*> _lines;
    Node* _tip = nullptr;  // Shown once the arc has left its origin.

private:
    void OnDisable() override;
    void LateUpdate() override;

    std::optional<Vec2> _origin;
    std::vector<float> _kinks;  // Sideways, from -1 to 1.
    float _untilFlicker = 0;
};

}  // namespace yumbo
