// A line of a tournament's board: a player in the star tournament, a team, or a member of the player's team.
#pragma once

#include <string>

#include "engine/gfx/Sprite.h"
#include "look/Element.h"

namespace yumbo {

// Whatever is left empty takes no room.
struct TournamentEntry {
    int rank = 0;
    Sprite badge = {};
    std::string name = {};
    std::string teamName = {};
    int score = 0;
    Sprite reward = {};
    int rewardAmount = 0;
    bool isMine = false;
};

look::Element TournamentRow(const TournamentEntry& entry);

}  // namespace yumbo
