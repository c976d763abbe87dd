// A live event that a test wants served, whatever the calendar says.
#pragma once

#include <string>

namespace yumbo::server {

enum class EventPhase { Preview, Active, Ended, Expired };

struct EventChoice {
    std::string name;  // As "TreasureHunt".
    // It has just begun at the moment of choosing; a preview or an aftermath lasts an hour at least.
    EventPhase phase = EventPhase::Active;
    // Another number gives another Id, and the kind's next definition if it has several.
    int run = 0;
};

}  // namespace yumbo::server
