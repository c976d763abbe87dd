// The sign that the game is busy: three cubes that hop in turn.
#pragma once

#include "look/Element.h"

namespace yumbo {

// `size` is that of one cube. The row keeps room above them for the hop.
look::Element HoppingCubes(float size);

}  // namespace yumbo
