#pragma once

#include "board/api/ItemKind.h"

namespace yumbo {

// The board's templates, the cube and the boosts, and the bundle of levels.
void RegisterBoard();
// The facts of the cube, the boosts and the kinds that no item answers (board/api/ItemKind.h).
void DeclareBoardKinds(ItemKindList& kinds);

}  // namespace yumbo
