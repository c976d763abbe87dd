/*
 * Holds five elements in three tab panels and decides which of them the player sees. Two switches
 * combine: RefreshTap shows the panel of the chosen tab, while ShowContent picks the elements
 * inside the panels by membership, so the chat is visible only when both agree. LayOut has to fill
 * the references before Initialization wires them to the page and the team channel. After that the
 * page moves the section between its no-team, member and empty states.
 */
#include "social/team/TeamDetailSection.h"

#include <array>

#include "social/common/SocialServices.h"
#include "social/team/TeamMainMenuScreen.h"

namespace yumbo {

using namespace social;

namespace {

// Both lists hold one key for each tab, in the order of the tab constants, because LabelTabs takes
// keys by position. Another tab needs a key in both.
constexpr std::array NAME_TAPJOIN{"Chat", "MyTeam", "Search"};
constexpr std::array NAME_TAPINNOTJOIN{"Teams", "CreatTeam", "Search"};

}  // namespace

void LayOut(TeamDetailSection& section) {
    using namespace look;
    // The panels stand in tab order, since RefreshTap matches their place in _detailsTaps with the
    // tab index. Their parts start hidden and wait for ShowContent.
    const auto panel = [&section](const auto&... parts) {
        return Stack(parts.Cover().Hidden()...).Cover().Into(section._detailsTaps);
    };
    const Element tabs =
        Tabs({NAME_TAPINNOTJOIN.begin(), NAME_TAPINNOTJOIN.end()}, Bind(section, &TeamDetailSection::RefreshTap));
    BuildOn(section.GetNode(), TabbedPage(tabs.Into(section._tapSection),
                                          Stack(panel(Part(section._chatTeamElement), Part(section._teamsElement)),
                                                panel(Part(section._myTeamElement), Part(section._createTeamElement)),
                                                panel(Part(section._searchTeamElement)))));
}

void TeamDetailSection::Initialization(TeamMainMenuScreen& page) {
    using Page = TeamMainMenuScreen;
    ListenToTeam();
    // One signal carries the badge and name to the four elements that use them, so SetHasTeamState
    // announces a team once.
    ChangeTeam.Add(Bind(_chatTeamElement, &ChatTeamElement::ChangeJoinTeam));
    ChangeTeam.Add(Bind(_myTeamElement, &MyTeamElement::ChangeJoinTeam));
    ChangeTeam.Add(Bind(_teamsElement, &TeamsElement::ChangeJoinTeam));
    ChangeTeam.Add(Bind(_searchTeamElement, &SearchTeamElement::ChangeJoinTeam));

    _chatTeamElement->Initialization();
    _searchTeamElement->Initialization(Bind(page, &Page::SearchButtonClick));
    _myTeamElement->Initialization(Bind(page, &Page::ShowMyTeamInfoScreen), Bind(page, &Page::TryToKickUser));
    _createTeamElement->Initialization(Bind(page, &Page::CreateTeam));
    Texts().OnLocalize().Add(Bind(this, &TeamDetailSection::RefreshTapsText));
    // LayOut leaves the three panels themselves visible; this hides all but the first.
    RefreshTap(kFirstTab);
}

void TeamDetailSection::RefreshTap(int index) {
    _tapSection->Show(index);
    RefreshTapsText();
    // The counter runs along with the panels: for index 1 they get false, true, false.
    for (int i = 0; const auto& panel : _detailsTaps) panel->SetActive(i++ == index);
    if (index == kSecondTab) _createTeamElement->RepaintCoins();
}

void TeamDetailSection::SetActivation(bool isShown) {
    GetNode().SetActive(isShown);
    SetTapsSectionEnable(isShown);
    SetElementsEnable(isShown);
    // The search serves members and others alike, so it is switched here; the other elements wait
    // for ShowContent.
    _searchTeamElement->GetNode().SetActive(isShown);
}

void TeamDetailSection::SetNoTeamState() {
    ShowContent(Content::NoTeam);
    _chatTeamElement->List().ClearList();
    _teamsElement->Clear();
    // Opens the create form. The labels follow what Player() says at this moment, so a caller that
    // clears the player's team does it first.
    RefreshTap(kSecondTab);
}

void TeamDetailSection::SetHasTeamState() {
    ShowContent(Content::Member);
    _myTeamElement->SetActiveTeamInfoButton(true);
    SetMyTeamIntercative(true);
    SetChatInteractive(true);
    SetSearchInteractive(true);
    // Reopens the tab that is already selected: the player keeps their place, while the labels are
    // written anew.
    RefreshTap(CurrentTapIndex());
    ChangeTeam(BadgeSprite(Team().TeamFlagId()), Team().TeamName());
    _myTeamElement->Init();
}

void TeamDetailSection::PreperTeamRequest() {
    // Passed outright instead of read from Player(), whose membership may not have changed yet
    // while the request runs.
    LabelTabs(/*isMember=*/true);
    ShowContent(Content::None);
}

void TeamDetailSection::DisableAllTabContent() {
    ShowContent(Content::None);
    SetMyTeamIntercative(true);
    SetChatInteractive(true);
    SetActiveCreateTeamButton(true);
    _teamsElement->Clear();
    SetSearchInteractive(true);
    _searchTeamElement->ClearSearch();
}

void TeamDetailSection::ClearChat() {
    _chatTeamElement->Ask().ShowAskButton(true);
    _chatTeamElement->List().ClearList();
    SetChatInteractive(true);
}

void TeamDetailSection::DeactiveMyTeam() {
    _myTeamElement->ResetTeamElementContent();
    _myTeamElement->SetActiveTeamInfoButton(false);
}

// The button and the circle go opposite ways, so SearchInteractive, which reads just the button,
// agrees with the indicator.
void TeamDetailSection::SetSearchInteractive(bool interactive) {
    _searchTeamElement->ButtonSearch().SetInteractable(interactive);
    _searchTeamElement->SetCircleEnableState(!interactive);
}

void TeamDetailSection::SetActiveCreateTeamButton(bool active) {
    _createTeamElement->SetCreateTeamButton(active);
    if (active) _createTeamElement->RefreshScreen();
}

void TeamDetailSection::ShowContent(Content content) {
    _chatTeamElement->GetNode().SetActive(content == Content::Member);
    _myTeamElement->GetNode().SetActive(content == Content::Member);
    _teamsElement->GetNode().SetActive(content == Content::NoTeam);
    _createTeamElement->GetNode().SetActive(content == Content::NoTeam);
    _searchTeamElement->GetNode().SetActive(content != Content::None);
}

void TeamDetailSection::LabelTabs(bool isMember) {
    const auto& keys = isMember ? NAME_TAPJOIN : NAME_TAPINNOTJOIN;
    // Keys go by position: the second tab becomes "MyTeam" for a member and "CreatTeam" otherwise,
    // as the node's name and in each of its labels.
    for (size_t i = 0; Node * tab : _tapSection->GetNode().Children()) {
        const char* key = keys[i++];
        tab->SetName(key);
        for (look::Text* label : tab->GetAllInChildren<look::Text>()) label->Set(key);
    }
}

void TeamDetailSection::RefreshTapsText() { LabelTabs(Player().IsTeamMember()); }

}  // namespace yumbo
