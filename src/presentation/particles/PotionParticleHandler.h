#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace yumbo {

// Gives a potion's burst the drops of the potion's colour.
class PotionParticleHandler : public Component {
public:
    // Wired by the template.
    std::vector<ParticleSystem*> _particles;

    void Init(Sprite spriteSheet) {
        for (ParticleSystem* system : _particles) system->SetSprite(spriteSheet);
    }
};

}  // namespace yumbo
