// The store that a build sells through. Settings assets hold the number.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class MarketType { None = 0, PlayStore = 1, Editor = 9 };
NAMED_ENUM(MarketType, None, PlayStore, Editor)

}  // namespace yumbo
