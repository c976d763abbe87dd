#pragma once

#include "board/api/ItemKind.h"

namespace yumbo {

// The coloured cube's pool and makers.
void RegisterBeads();
// `Bead`, and `None`: a cube of any colour.
void DeclareBeads(ItemKindList& kinds);

}  // namespace yumbo
