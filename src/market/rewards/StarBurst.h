// The shower of little stars with which a reward announces itself.
#pragma once

#include "look/Element.h"

namespace yumbo {

// Centred on its parent, and idle until played. [ParticleSystem]
look::Element StarBurst(float scale = 1);

}  // namespace yumbo
