#pragma once

namespace yumbo {

// The board's templates, the cube and the boosts, and the bundle of levels.
void RegisterBoard();

}  // namespace yumbo
