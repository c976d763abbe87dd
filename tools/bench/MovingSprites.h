// The engine alone: 300 sprites the size of a cube, each moved by a component of its own.
#pragma once

#include "bench/Report.h"

namespace yumbo::bench {

void MeasureMovingSprites(Report& report);

}  // namespace yumbo::bench
