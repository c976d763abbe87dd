// The two records behind a live event: its definition, which the server sends, and the player's progress in it. Each
// kind derives one of each, named <Kind>Data and <Kind>ProgressData; `Name` holds the kind and so picks the class.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Record.h"

namespace yumbo {

inline constexpr const char* kEmptyGuid = "00000000-0000-0000-0000-000000000000";

struct GameEventData {
    virtual ~GameEventData() = default;

    std::string Name;
    std::string Id = kEmptyGuid;  // Of this run of the event. A new one starts from fresh progress.
    int MinVersion = 0;
    // UTC, in this order.
    DateTime PreviewTime;
    DateTime StartTime;
    DateTime EndTime;
    DateTime ExpireTime;
    int LevelRequirement = 0;

    bool IsVersionValid(int currentVersion) const { return currentVersion >= MinVersion; }
};
RECORD(GameEventData, Name, Id, MinVersion, PreviewTime, StartTime, EndTime, ExpireTime, LevelRequirement)

struct ProgressData {
    virtual ~ProgressData() = default;

    std::string Id = kEmptyGuid;
    std::string Name;
    int Progress = 0;  // Counts changes. Of two copies the server keeps the one with more.
    bool ProgressComplete = false;

    template <class T>
    static T CreateDefault(std::string id, std::string name) {
        T progress;
        progress.Id = std::move(id);
        progress.Name = std::move(name);
        return progress;
    }
};
RECORD(ProgressData, Id, Name, Progress, ProgressComplete)

}  // namespace yumbo
