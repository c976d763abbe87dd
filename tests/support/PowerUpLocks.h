// The lock of each power-up for a player at a level, as the profile and the server keep them: by EPowerUpType.
#pragma once

#include <vector>

#include "presentation/api/PowerUpKind.h"

namespace yumbo {

inline std::vector<bool> PowerUpLocksAt(int level) {
    std::vector<bool> locks;
    for (const PowerUpKind& kind : PowerUpKinds()) locks.push_back(level < kind.unlockLevel);
    return locks;
}

}  // namespace yumbo
