/*
 * Looks up advert zones by type or id and keeps the priority and force-show flag in the
 * preferences, under keys made of the handler's name and a short suffix.
 */
#include "services/ads/AdConfig.h"

#include <algorithm>

#include "engine/core/Preferences.h"

namespace yumbo {

namespace {

constexpr const char* PRIORITY_NAME = "PR";
constexpr const char* FORCE_SHOW_NAME = "FR";

}  // namespace

AdZone AdConfig::GetZone(ZoneType type) const {
    const auto found = std::ranges::find(zones, type, &AdZone::type);
    return found == zones.end() ? AdZone::Empty() : *found;
}

AdZone AdConfig::GetZone(std::string_view zoneId) const {
    const auto found = std::ranges::find(zones, zoneId, &AdZone::zoneId);
    return found == zones.end() ? AdZone::Empty() : *found;
}

void AdConfig::SetData(const std::string& name, int newPriority, bool newForceShow) {
    priority = newPriority;
    forceShow = newForceShow;
    Preferences::SetInt(name + PRIORITY_NAME, priority);
    Preferences::SetInt(name + FORCE_SHOW_NAME, forceShow);
}

// The current values serve as defaults, so a handler with nothing stored keeps its built-in
// settings. The flag is stored as a number, and only 1 reads as true.
void AdConfig::Initialize(const std::string& name) {
    priority = Preferences::GetInt(name + PRIORITY_NAME, priority);
    forceShow = Preferences::GetInt(name + FORCE_SHOW_NAME, forceShow) == 1;
}

}  // namespace yumbo
