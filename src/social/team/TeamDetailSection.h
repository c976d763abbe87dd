// The working area of the Team page: three tabs over the chat, the own team and the search for a member, and over the
// suggested teams, the create form and the search for anyone else. It turns what the team channel reports into changes
// of the chat and the member list (TeamDetailSectionEvents.cpp).
#pragma once

#include <span>

#include "look/TabBar.h"
#include "menu/api/IMainMenuScroll.h"
#include "online/api/ChatRecords.h"
#include "social/chat/ChatTeamElement.h"
#include "social/form/CreateTeamElement.h"
#include "social/lists/SearchTeamElement.h"
#include "social/lists/TeamsElement.h"
#include "social/members/MyTeamElement.h"

namespace yumbo {

class TeamMainMenuScreen;

class TeamDetailSection final : public Component {
public:
    // The first is the chat or the suggested teams; the second the own team or the create form.
    static constexpr int kFirstTab = 0, kSecondTab = 1, kSearchTab = 2;

    void Initialization(TeamMainMenuScreen& page);
    // `onClick` gets a pressed tab's index, after the switch.
    void RegisterCallBacks(Callback<int> onClick) { _tapSection->OnSelect().Add(onClick); }
    void RefreshTap(int index);
    void ClickOnTap(int index) { RefreshTap(index); }
    int CurrentTapIndex() const { return _tapSection->Selected(); }

    void SetActivation(bool isShown);
    void SetTapsSectionEnable(bool isShown) { _tapSection->GetNode().SetActive(isShown); }
    void SetElementsEnable(bool isShown) { _detailsTaps.front()->Parent()->SetActive(isShown); }
    void SetNoTeamState();
    void SetHasTeamState();
    // Hides the content while a create, join or leave is under way.
    void PreperTeamRequest();
    void DisableAllTabContent();
    void ClearChat();
    void DeactiveMyTeam();
    void ResetLifeRequestTimer(double passedTime) { _chatTeamElement->Ask().StartTimer(passedTime); }
    void RemoveChatElement(ItemChatMessage& row) { _chatTeamElement->List().DeleteItem(row); }

    TeamsElement& Teams() const { return *_teamsElement; }
    void ShowSearch(std::span<const TeamPrimaryData> teamsList) { _searchTeamElement->Init(teamsList); }

    // A part is interactive while its busy indicator is hidden.
    bool SearchInteractive() const { return _searchTeamElement->ButtonSearch().Interactable(); }
    void SetSearchInteractive(bool interactive);
    bool MyTeamIntercative() const { return !_myTeamElement->CircleEnableState(); }
    void SetMyTeamIntercative(bool interactive) { _myTeamElement->SetCircleEnableState(!interactive); }
    bool ChatInteractive() const { return !_chatTeamElement->CircleEnableState(); }
    void SetChatInteractive(bool interactive) { _chatTeamElement->SetCircleEnableState(!interactive); }
    bool AvailableTeamsInteractive() const { return !_teamsElement->CircleEnableState(); }
    bool ActiveCreateTeamButton() const { return _createTeamElement->CreateTeamButton(); }
    // Enabling it also clears the form.
    void SetActiveCreateTeamButton(bool active);

private:
    friend void LayOut(TeamDetailSection& section);

    enum class Content { None, NoTeam, Member };

    void ShowContent(Content content);
    void LabelTabs(bool isMember);
    void RefreshTapsText();

    void ListenToTeam();
    void ApplyMessages(const PlayerSocialData& snapshot);
    void ApplyMessage(const MessageContent& stored);
    void OnTextMessageReceived(const std::string& senderName, const ChatMessageData& message);
    void OnNotificationReceived(const NotificationMessageData& notice);
    void OnUserAdded(const AddMemberData& member);
    void OnUserKicked(int64_t memberId, const std::string& name);
    void OnUserLeave(int64_t memberId, const std::string& name);
    void RemoveMember(int64_t memberId, const std::string& name, TypeChatTeam reason);
    void OnTeamTypeChanged();
    void OnOnlineMemberChanged(int count);
    void OnAskDonation(int64_t askerId, const std::string& name);
    void OnPlayerDonated(int64_t targetId, int64_t donorId, int donorIndex);
    void OnJoinRequest(const JoinRequestData& request);
    void OnAcceptJoinError(const std::string& reason, int64_t applicantId);
    void OnReportAbuse(int64_t reporterId, int64_t ownerId, int64_t messageTime);
    void OnPlayerNameChange(const std::string& name, int flagId, int64_t playerId);
    void OnRealTimeServiceStop(HttpStatusCode code);
    void OnAskForLives(EMainMenuPanelTypes from);

    Ref<look::TabBar> _tapSection;
    std::vector<Ref<Node>> _detailsTaps;
    Ref<ChatTeamElement> _chatTeamElement;
    Ref<MyTeamElement> _myTeamElement;
    Ref<TeamsElement> _teamsElement;
    Ref<SearchTeamElement> _searchTeamElement;
    Ref<CreateTeamElement> _createTeamElement;
    Signal<Sprite, std::string> ChangeTeam;  // the badge and the name
};

}  // namespace yumbo
