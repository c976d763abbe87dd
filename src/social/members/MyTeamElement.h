// The tab of the player's own team: its members as the social profile holds them, whom the leader can remove.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "social/members/ItemMyTeam.h"

namespace yumbo {

class MyTeamElement final : public Component {
public:
    // `onKick` gets the member's id.
    void Initialization(Callback<> onShowInfo, Callback<int64_t> onKick);

    // Rebuilds the tab.
    void Init();
    void ResetTeamElementContent();
    // Leaves the rows where they are while one of them offers the kick button.
    void RefreshMembersItem();
    void AddMemberItem() { Init(); }
    void RemoveMemberItem(int64_t memberId);

    void UpdatePlayerName(int64_t playerId, const std::string& name);
    void UpdateMemberHelpCount(int64_t donatorPlayer, int amount);
    void ResetMembersHelp();
    void ResetMembersLeagueScore();
    void ChangeJoinTeam(const Sprite& badge, const std::string& teamName);

    bool CircleEnableState() const { return _refreshCircle->ActiveSelf(); }
    void SetCircleEnableState(bool isBusy) { _refreshCircle->SetActive(isBusy); }
    void SetActiveTeamInfoButton(bool interactable) { _buttonInfo->SetInteractable(interactable); }

private:
    friend void LayOut(MyTeamElement& element);

    void FillRows();
    void CreatListItems();
    ItemMyTeam* RowOf(int64_t memberId) const;
    void ChangeMembeCount(int count, int maxcount);
    void TeamNameUpdate(const NewTeamInfo& info);
    void ClickTeamMember(int index);
    void HideKickPopup();
    void OnShowMessageKick();
    void OnKick(int64_t memberId) { _onKick(memberId); }

    Ref<ui::Image> _badgeMyTeam;
    Ref<look::Text> _nameTeam;
    Ref<look::Text> _textMember;
    Ref<ui::Button> _buttonInfo;
    Ref<Node> _popupKick;
    Ref<ui::ScrollView> _scroll;
    Ref<Node> _refreshCircle;

    // In the members' order. A row that is on its way out has left this list.
    std::vector<Ref<ItemMyTeam>> _teamMembers;
    int64_t _selectedMemberId = 0;
    Callback<int64_t> _onKick;
};

}  // namespace yumbo
