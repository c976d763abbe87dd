// The server's ranking of the advert sources.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct AdsItemData {
    std::string itemName;  // The name of an advert handler.
    int priority = 0;
    bool forceShow = false;
};
RECORD(AdsItemData, itemName, priority, forceShow)

struct AdsServerConfig {
    bool enableState = false;
    std::vector<AdsItemData> adsItems;
};
RECORD(AdsServerConfig, enableState, adsItems)

}  // namespace yumbo
