// The rows of the two boards. Their `index` counts from 0.
#pragma once

#include "online/api/LeaderboardRecords.h"
#include "social/common/SocialKit.h"

namespace yumbo {

class ItemPlayersLeaderBoard final : public Component {
public:
    void Init(int index, const PlayerLeaderboard& entry, bool isPlayer);
    void SetNameAndFlag(const std::string& name, int flagId);

private:
    friend void LayOut(ItemPlayersLeaderBoard& row);

    social::RankMark _rank;
    Ref<ui::Image> _spritePlayer;
    Ref<look::Text> _name;
    Ref<look::Text> _familyName;
    social::LevelFigures _level;
};

class ItemTeamsLeaderBoard final : public Component {
public:
    // `onClick` gets the team's id and the row's place in the world.
    void SetUp(int index, const TeamLeaderboard& entry, bool isOwner, Callback<int64_t, Vec2> onClick);
    void SetIsMyTeam(bool isMyTeam) { social::MarkRow(GetNode(), isMyTeam); }
    int64_t TeamId() const { return _teamId; }

private:
    friend void LayOut(ItemTeamsLeaderBoard& row);

    social::RankMark _rank;
    Ref<ui::Image> _spritePlayer;
    Ref<look::Text> _name;
    Ref<look::Text> _scoreCount;
    int64_t _teamId = -1;
    Callback<int64_t, Vec2> _onClick;
};

}  // namespace yumbo
