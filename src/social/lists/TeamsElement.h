// The teams that the server suggests to a player without one. The Team page fetches them.
#pragma once

#include <span>

#include "social/common/RowPool.h"
#include "social/lists/ItemTeams.h"

namespace yumbo {

class TeamsElement final : public Component {
public:
    void Init(std::span<const TeamPrimaryData> items);
    // In place of a list: the no-internet panel, or the words that there are no teams.
    void ShowEmpty(bool noConnetion);

    bool CircleEnableState() const { return _refreshCircle->ActiveSelf(); }
    void SetCircleEnableState(bool isBusy);
    void Clear() { SetCircleEnableState(false); }
    void ChangeJoinTeam(const Sprite& badge, const std::string& teamName) { _listItemTeams.HideAll(); }

private:
    friend void LayOut(TeamsElement& element);

    social::RowPool<ItemTeams> _listItemTeams{"Team"};
    Ref<Node> _refreshCircle;
    Ref<Node> _noTeamsText;
    Ref<Node> _noInternet;
};

}  // namespace yumbo
