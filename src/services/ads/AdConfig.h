// The settings of one advert handler. The server may replace the priority and the force-show flag.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "services/api/IAdManager.h"

namespace yumbo {

NAMED_ENUM(ZoneType, none, Default)

// A placement. Zones of one type count as the same zone.
struct AdZone {
    ZoneType type = ZoneType::none;
    std::string zoneId;
    bool useCash = false;

    static AdZone Empty() { return {}; }

    std::string_view Name() const { return EnumName(type); }
    bool IsEmpty() const { return type == ZoneType::none; }
    bool operator==(const AdZone& other) const { return type == other.type; }
};
RECORD(AdZone, type, zoneId, useCash)

struct AdConfig {
    std::string key;  // the application key that the advert service issued
    int priority = 0;
    bool forceShow = false;  // keeps its place after showing a video, instead of taking turns
    std::vector<AdZone> zones;

    // The empty zone when there is none.
    AdZone GetZone(ZoneType type) const;
    AdZone GetZone(std::string_view zoneId) const;
    // Also stores both in the preferences, under the handler's name; `Initialize` reads them back.
    void SetData(const std::string& name, int newPriority, bool newForceShow);
    void Initialize(const std::string& name);
};
RECORD(AdConfig, key, priority, forceShow, zones)

struct AdHandlerSettings {
    std::string name;  // as in the server's advert configuration
    AdConfig config;
};
RECORD(AdHandlerSettings, name, config)

// The built-in resource of that name.
struct AdSettings {
    std::string appKey;
    std::vector<AdHandlerSettings> handlers;
};
RECORD(AdSettings, appKey, handlers)

}  // namespace yumbo
