// The tuning of lives, read by the heart manager from the settings asset of that name. Others ask the manager.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

struct HeartSettings {
    static constexpr const char* kAssetName = "HeartSettings";

    int _heartRestoreCycle = 1800;  // Seconds to regain one life.
};
RECORD(HeartSettings, _heartRestoreCycle)

}  // namespace yumbo
