// One member on another team's card.
#pragma once

#include "online/api/TeamRecords.h"
#include "social/common/SocialKit.h"

namespace yumbo {

class ItemTeamsInfo final : public Component {
public:
    // `index` counts from 0.
    void Init(int index, const PlayerTeamMemeber& member);

private:
    friend void LayOut(ItemTeamsInfo& row);

    social::RankMark _rank;
    Ref<look::Text> _name;
    social::LevelFigures _level;
};

}  // namespace yumbo
