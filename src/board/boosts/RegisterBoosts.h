#pragma once

#include "board/api/ItemKind.h"

namespace yumbo {

// The pools and makers of the rocket, the bomb and the colour-clearing cube.
void RegisterBoosts();
void DeclareBoosts(ItemKindList& kinds);

}  // namespace yumbo
