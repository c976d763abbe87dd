// The Team page's requests to the server, and what it does with the answers.
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "online/api/IRealTimeService.h"
#include "online/api/RealTimeMessage.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"
#include "social/form/EditTeamScreen.h"
#include "social/info/MyTeamInfoScreen.h"
#include "social/info/TeamInfoScreen.h"
#include "social/name/InputNameScreen.h"
#include "social/team/TeamMainMenuScreen.h"

namespace yumbo {

using namespace social;

namespace {

// TryEditTeam and TryToKickMember are given no callbacks, so a kick can't wait for its answer.
// TryToKickUser keeps the team controls off for this fixed time instead.
constexpr double kKickBusySeconds = 0.5;
// How long the suggested teams are not asked for again, in seconds.
constexpr double kPauseAfterSuccess = 60;
// Counted from the moment the answer arrives. A fetch that fails at 12:00:00 blocks the next one
// through 12:00:10, or through 12:00:40 if the code was InternalServerError.
constexpr double kPauseAfterFailure = 10;
constexpr double kPauseAfterServerError = 40;

}  // namespace

// Marks the page busy for creating, joining and leaving. While the circle is on, OnTapClick
// doesn't fetch the suggested teams. A refused create or join turns it off in RecoverFromRefusal,
// so a new failure path has to end there too.
void TeamMainMenuScreen::BeginRequest() {
    SetCircleEnableState(true);
    _teamDetail->PreperTeamRequest();
}

void TeamMainMenuScreen::CreateTeam(const TeamSettings& settings, int flagId) {
    // Without a nickname the whole call is stored and made again once the server has accepted a
    // name. The lambda copies the settings, because the caller's reference may be gone by then.
    // The second call checks the name again.
    if (Player().PlayerNikeName().empty()) {
        SetCircleEnableState(true);
        AskForNikeName(Bind(this, [=, this] { CreateTeam(settings, flagId); }));
        return;
    }
    BeginRequest();
    Online().TryToCreateTeam(settings.name, settings.description, flagId, settings.requireLevel, settings.Type(),
                             Bind(this, &TeamMainMenuScreen::CreateTeamSuccess),
                             Bind(this, &TeamMainMenuScreen::CreateTeamFailed));
}

void TeamMainMenuScreen::CreateTeamSuccess() {
    // Cleared before the refresh, because snapshots are ignored while this flag is set and the new
    // team's data would not appear.
    _isPlayerKicked = false;
    RefreshSocialState();
    ShowSuccess("CreatTeam", "SuccessfullyCreatedTeam");
    _teamDetail->SetActiveCreateTeamButton(true);
}

// The code only chooses the message. Every refusal then goes through RecoverFromRefusal, and the
// create button comes back whatever the reason was.
void TeamMainMenuScreen::CreateTeamFailed(HttpStatusCode code) {
    if (code == HttpStatusCode::NoContent || code == HttpStatusCode::NotAcceptable) {
        Notify("TheInformationYouEnteredIsNotCorrect");
    } else if (code == TEAM_LEVEL_HIGHER) {
        Notify("YourLevelIsdownLevelTeam");
    } else if (code == SAME_TEAM_CODE) {
        ExplainJoinFailure(code);
    } else {
        Menu().ShowHttpErrorPopup(code);
    }
    RecoverFromRefusal(code);
    _teamDetail->SetActiveCreateTeamButton(true);
}

void TeamMainMenuScreen::JoinTeamClick(int64_t teamId) {
    if (Player().PlayerNikeName().empty()) {
        AskForNikeName(Bind(this, [=, this] { JoinTeamClick(teamId); }));
        return;
    }
    BeginRequest();
    Online().TryJoinToTeam(teamId, Bind(this, &TeamMainMenuScreen::JoinToTeamSuccess),
                           Bind(this, &TeamMainMenuScreen::JoinToTeamFailed));
}

void TeamMainMenuScreen::JoinToTeamSuccess() {
    _teamDetail->RefreshTap(TeamDetailSection::kSecondTab);
    // Set before the refresh, which may lead to the snapshot that should bring the welcome. The
    // flag is kept even when the page is off the screen and the refresh is skipped.
    _isNewJoinMemeber = true;
    SetCircleEnableState(false);
    if (CanRefreshMenu()) RefreshSocialState();
}

void TeamMainMenuScreen::JoinToTeamFailed(HttpStatusCode code) {
    // For this code the player's own id is broadcast as kicked, with an empty name, before the
    // refusal is explained.
    if (code == kRemovedEarlierCode)
        Events().BroadcastEvent(ETypeEvent::OnUserKicked, Player().PlayerId(), std::string());
    ExplainJoinFailure(code);
    RecoverFromRefusal(code);
}

// Puts the page back after a refused create or join. Any code but SAME_TEAM_CODE shows the state
// without a team. For that one the channel is started, and the team view appears at once only if
// the local data already has the player as a member.
void TeamMainMenuScreen::RecoverFromRefusal(HttpStatusCode code) {
    SetCircleEnableState(false);
    if (code != SAME_TEAM_CODE) return NoTeamState();
    StartRealTime(true);
    if (Player().IsTeamMember()) _teamDetail->SetHasTeamState();
}

// The create button stays off from here until the name is accepted or AbandonNikeName runs. The
// action is taken by value because it must outlive the wait for the screen.
Task<> TeamMainMenuScreen::AskForNikeName(Callback<> pendingAction) {
    _teamDetail->SetActiveCreateTeamButton(false);
    const auto screen = co_await Screens().ShowAsync<InputNameScreen>(InputNameScreen::ScreenName);
    screen->Init(Bind(this, &TeamMainMenuScreen::SetNikeName), pendingAction,
                 Bind(this, &TeamMainMenuScreen::AbandonNikeName));
    _nameScreen = *screen;
}

void TeamMainMenuScreen::SetNikeName(const std::string& nikeName, int flagId, Callback<> AfterSetNameSuccess) {
    // The pending action runs only from this success handler, so a refused name leaves it unused.
    // The handler holds its own copy of the callback, since the answer arrives after SetNikeName
    // has returned.
    const auto onSuccess = [=, this](const std::string&) {
        _teamDetail->SetActiveCreateTeamButton(true);
        AfterSetNameSuccess();
    };
    Online().ApplyNikeName(nikeName, flagId, Bind(this, onSuccess), Bind(this, &TeamMainMenuScreen::OnSendNameFailed));
}

// The name screen stays open, to be given another name or closed.
void TeamMainMenuScreen::OnSendNameFailed(HttpStatusCode code) {
    ExplainNameFailure(code);
    // If the screen was closed before the refusal arrived, there is nowhere to enter another name,
    // so the button and the circle are reset instead.
    if (_nameScreen && _nameScreen->IsOpen()) return _nameScreen->TakeAnotherName();
    AbandonNikeName();
}

void TeamMainMenuScreen::AbandonNikeName() {
    _teamDetail->SetActiveCreateTeamButton(true);
    SetCircleEnableState(false);
}

Task<> TeamMainMenuScreen::ShowMyTeamInfoScreen() {
    const auto screen = co_await Screens().ShowAsync<MyTeamInfoScreen>(MyTeamInfoScreen::NAMESCREEN);
    screen->Init(Team().TeamInfo(), Team().TeamMemberCount(), PlayerLeadsTeam(),
                 Bind(this, &TeamMainMenuScreen::OnTeamInfoEdit), Bind(this, &TeamMainMenuScreen::OnLeaveMyteam));
    // Ends the busy state that TryToEditTeamInfo began. It depends on the screen being shown, not
    // on the server having answered the edit.
    _teamDetail->SetMyTeamIntercative(true);
}

void TeamMainMenuScreen::OnLeaveMyteam() {
    AskYesOrNo("AreYourSure", Unshaped("AreYourSureLeaveTeam"), Bind(this, &TeamMainMenuScreen::TryToLeaveMyTeam));
}

void TeamMainMenuScreen::TryToLeaveMyTeam() {
    // While the question was open the player may have been removed. The command would then wait for their next team.
    if (!Player().IsTeamMember()) return;
    BeginRequest();
    // Leaving goes over the real-time service without callbacks, so no answer handler is passed
    // here as it is for create and join.
    Service<IRealTimeService>().SendMessage(LEAVE_TEAMS_METHOD);
}

// This replaces the team info screen, which is why TryToEditTeamInfo opens that one again after
// sending the changes. The form's values are read after the wait, so they are the team's data at
// the time the form appears.
Task<> TeamMainMenuScreen::OnTeamInfoEdit() {
    const auto screen =
        co_await Screens().ShowAsync<EditTeamScreen>(EditTeamScreen::NAME_SCREEN, {.closePreviouseScreen = true});
    screen->Init(
        {Team().TeamName(), Team().TeamDescription(), Team().TeamType() == kOpenTeamType, Team().RequireLevel()},
        BadgeSprite(Team().TeamFlagId()), Bind(this, &TeamMainMenuScreen::TryToEditTeamInfo));
}

void TeamMainMenuScreen::TryToEditTeamInfo(const TeamSettings& settings) {
    // The flag doubles as a busy mark shared with TryToKickUser. An edit confirmed within half a
    // second of a kick gets the waiting notice and isn't sent.
    if (!_teamDetail->MyTeamIntercative()) return Notify("waiting", MessagePopUpPlace::Up);
    _teamDetail->SetMyTeamIntercative(false);
    Online().TryEditTeam(settings.name, settings.description, settings.Type(), settings.requireLevel);
    ShowMyTeamInfoScreen();
}

Task<> TeamMainMenuScreen::TryToKickUser(int64_t playerId) {
    _teamDetail->SetMyTeamIntercative(false);
    Online().TryToKickMember(playerId);
    co_await Seconds(kKickBusySeconds);
    _teamDetail->SetMyTeamIntercative(true);
}

void TeamMainMenuScreen::SearchButtonClick(const std::string& textSearch) {
    // Allows one search at a time. Both answer handlers must set the flag again, or the search
    // would stay locked.
    if (!_teamDetail->SearchInteractive()) return;
    _teamDetail->SetSearchInteractive(false);
    Online().SearchTeamByName(textSearch, Bind(this, &TeamMainMenuScreen::SearchTeamSuccess),
                              Bind(this, &TeamMainMenuScreen::SearchTeamFailed));
}

void TeamMainMenuScreen::SearchTeamSuccess(const TeamSearchResult& result) {
    if (result.TeamCount() <= 0) Notify("NoFindTeam");
    _teamDetail->ShowSearch(result.foundTeams);
    _teamDetail->SetSearchInteractive(true);
}

void TeamMainMenuScreen::SearchTeamFailed(HttpStatusCode code) {
    _teamDetail->SetSearchInteractive(true);
    // The search is unlocked first, whatever the player is looking at. The error itself is shown
    // only if they are still on the search tab of this page.
    if (_teamDetail->CurrentTapIndex() != TeamDetailSection::kSearchTab || !IsCurrentPage()) return;
    if (code == HttpStatusCode::NoContent) return Notify("IDidNotFindAnyTeam");
    Menu().ShowHttpErrorPopup(code);
}

void TeamMainMenuScreen::OnTapClick(int index) {
    // Suggested teams matter only to a player without a team, and they aren't fetched while
    // another request keeps the circle on.
    if (index == TeamDetailSection::kFirstTab && !Player().IsTeamMember() && !CircleEnableState()) ShowAvailableTeam();
}

void TeamMainMenuScreen::ShowAvailableTeam() {
    // The end of the pause is itself still blocked. After a success at 12:00:00, a tap at 12:00:59
    // or exactly 12:01:00 sends nothing, and the list from before stays.
    if (!_teamDetail->AvailableTeamsInteractive() || DateTime::UtcNow() <= _nextAvailavleTeam) return;
    _teamDetail->Teams().SetCircleEnableState(true);
    Online().TryGetAvailableTeam(Bind(this, &TeamMainMenuScreen::GetTeamsSuccess),
                                 Bind(this, &TeamMainMenuScreen::GetTeamsFailed));
}

void TeamMainMenuScreen::GetTeamsSuccess(const TeamSearchResult& result) {
    // An empty result counts as a success too, so it also starts the full 60-second pause.
    _nextAvailavleTeam = DateTime::UtcNow().AddSeconds(kPauseAfterSuccess);
    _teamDetail->Teams().Init(result.foundTeams);
    if (result.TeamCount() <= 0) Notify("IDidNotFindAnyTeam");
}

void TeamMainMenuScreen::GetTeamsFailed(HttpStatusCode code) {
    const bool isServerError = code == HttpStatusCode::InternalServerError;
    _nextAvailavleTeam = DateTime::UtcNow().AddSeconds(isServerError ? kPauseAfterServerError : kPauseAfterFailure);
    // NoContent means that the server was reached but had no teams, so the list is shown empty
    // without the connection sign. Every other code shows the sign.
    _teamDetail->Teams().ShowEmpty(/*noConnetion=*/code != HttpStatusCode::NoContent);
    if (code == HttpStatusCode::NotFound) Menu().ShowNoServerPopup();
}

// The team data is taken by value because it is used again after the wait for the screen. The
// member list's answers are bound to that screen, not to this page, while its join action leads
// back to JoinTeamClick and so to the nickname check.
Task<> TeamMainMenuScreen::ShowTeamInfoScreen(TeamPrimaryData teamData) {
    const auto screen = co_await Screens().ShowAsync<TeamInfoScreen>(TeamInfoScreen::SCREEN_NAME);
    screen->ClearData(Bind(this, &TeamMainMenuScreen::JoinTeamClick));
    screen->Init(teamData, Player().GetCurrentLevel(), Player().IsTeamMember());
    Online().GetTeamMemberInfo(teamData.teamId, Bind(screen, &TeamInfoScreen::GetMemberSucess),
                               Bind(screen, &TeamInfoScreen::GetMemberFailed));
}

}  // namespace yumbo
