#pragma once

#include <string>

#include "framework/events/IEventManager.h"

namespace yumbo {

// Tells analytics of coins, lives or helpers gained (above 0) or spent.
inline void ReportCurrency(const std::string& item, int amount, const std::string& place, const std::string& reason) {
    Events().BroadcastEvent(ETypeEvent::OnCurrencyChange, item, amount, place, reason);
}

}  // namespace yumbo
