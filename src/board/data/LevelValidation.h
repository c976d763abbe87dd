// Finds what would make a level impossible to build or to refill. Whether it can be won is another question.
#pragma once

#include <optional>
#include <string>

namespace yumbo {

class LevelData;

struct LevelFault {
    enum class Place { Level, Stars, Goal, Group, Queue, Pot, Row };

    std::string reason;
    Place place = Place::Level;
    int index = 0;  // Of the goal, group or queue in its list, or the row's number.
};

// The first fault, if there is one.
std::optional<LevelFault> ValidateLevel(const LevelData& level);

}  // namespace yumbo
