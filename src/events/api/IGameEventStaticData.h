// The client's own settings for one kind of live event.
#pragma once

#include <span>
#include <string_view>

#include "events/api/GameEventType.h"

namespace yumbo {

// A kind's place in one of the turns that events get after a win. Places are counted from 1.
struct GameEventShowGroup {
    ShowGroupType GroupType = ShowGroupType::None;
    int OrderInGroup = 0;
};
RECORD(GameEventShowGroup, GroupType, OrderInGroup)

class IGameEventStaticData {
public:
    virtual ~IGameEventStaticData() = default;

    virtual int GetVersion() const = 0;
    virtual std::span<const GameEventShowGroup> GetGameEventGroups() const = 0;

    // Null if the kind takes no part in that group.
    const GameEventShowGroup* GetGroup(ShowGroupType groupType) const {
        for (const GameEventShowGroup& group : GetGameEventGroups()) {
            if (group.GroupType == groupType) return &group;
        }
        return nullptr;
    }
    // -1 if it takes no part.
    int GetGroupOrder(ShowGroupType groupType) const {
        const GameEventShowGroup* group = GetGroup(groupType);
        return group ? group->OrderInGroup : -1;
    }
};

class IGameEventSettings {
public:
    virtual ~IGameEventSettings() = default;

    // Null if the kind has no entry.
    virtual const IGameEventStaticData* GetEventStaticData(GameEventType eventType) const = 0;
    // By the kind's exact name or its number. A text that is neither is logged.
    virtual const IGameEventStaticData* GetEventStaticData(std::string_view eventType) const = 0;
};

}  // namespace yumbo
