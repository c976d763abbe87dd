// Lights the stars of a three-star display one after another. A key of the display's clip makes the first call.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace yumbo {

class StarScoreCreateParticle : public Component {
public:
    // Wired by the template.
    std::vector<Node*> _stars;
    std::vector<Node*> AnimLightOnStar;

    void ShowLightOnStar();
    void RestartScript();

private:
    void OnEnable() override { RestartScript(); }

    size_t _count = 0;  // The next light.
};

}  // namespace yumbo
