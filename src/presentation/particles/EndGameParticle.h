#pragma once

#include "engine/scene/Node.h"

namespace yumbo {

// Lets a clip switch off the effect that it belongs to.
class EndGameParticle : public Component {
public:
    void DeActive() { GetNode().SetActive(false); }
};

}  // namespace yumbo
