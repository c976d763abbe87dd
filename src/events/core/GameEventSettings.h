// What the client knows of each kind of event by itself. A kind that is missing here never runs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "events/api/IGameEventStaticData.h"

namespace yumbo {

struct GameEventStaticData final : IGameEventStaticData {
    int Version = 0;  // Definitions that ask for more are skipped.
    std::vector<GameEventShowGroup> GameEventGroups;

    int GetVersion() const override { return Version; }
    std::span<const GameEventShowGroup> GetGameEventGroups() const override { return GameEventGroups; }
};
RECORD(GameEventStaticData, Version, GameEventGroups)

struct GameEventSettings final : IGameEventSettings {
    static constexpr const char* kAssetName = "GameEventSettings";

    std::map<std::string, GameEventStaticData, std::less<>> EventsStaticData;  // By the kind's name.

    const IGameEventStaticData* GetEventStaticData(GameEventType eventType) const override;
    const IGameEventStaticData* GetEventStaticData(std::string_view eventType) const override;
};
RECORD(GameEventSettings, EventsStaticData)

}  // namespace yumbo
