// How fast each player talks in a team's chat. A person sends a few lines a minute; more than that, in a burst, would
// only push the team's open requests for lives and to join out of its history. The counts live in memory only, on the
// server's thread.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/DateTime.h"
#include "online/api/ChatRecords.h"

namespace yumbo::server {

class ChatPace {
public:
    static constexpr int kLinesPerMinute = kChatLinesPerMinute;

    // Whether the player may say another line now. If so, the line is counted.
    bool Take(std::int64_t playerId, DateTime now);

private:
    std::map<std::int64_t, std::deque<DateTime>> _lines;  // Each player's lines of the last minute, oldest first.
};

}  // namespace yumbo::server
