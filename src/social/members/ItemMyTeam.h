// One member of the player's own team.
#pragma once

#include "online/api/TeamRecords.h"
#include "social/common/SocialKit.h"

namespace yumbo {

class ItemMyTeam final : public Component {
public:
    // `onClick` gets the row's index.
    void Init(const PlayerTeamMemeber& member, int index, int64_t playerId, int64_t leaderId, Callback<int> onClick);

    int64_t PlayerId() const { return _userId; }
    bool IsLeader() const { return _boostImage->ActiveSelf(); }
    // The line of widgets, at whose end the kick button can stand.
    Node& Line() const { return *_line; }

    void SetIndex(int index);
    void SetLeadershipState(bool isLeader) { _boostImage->SetActive(isLeader); }
    void UpdateHelpCount(int helps) { _help->Set(look::Digits(helps)); }
    void RemoveLeagueScore() { _level.HideLeague(); }
    void SetPlayerName(const std::string& name) { _name->Set(social::NameOf(name)); }

private:
    friend void LayOut(ItemMyTeam& row);

    void OnClickButton() { _onTeamMemberClick(_index); }

    Ref<Node> _line;
    social::RankMark _rank;
    Ref<look::Text> _name;
    Ref<look::Text> _help;
    social::LevelFigures _level;
    Ref<Node> _boostImage;  // the leader's mark
    int _index = 0;
    int64_t _userId = 0;
    Callback<int> _onTeamMemberClick;
};

}  // namespace yumbo
