/*
 * Keeps the player's state in the star and team tournaments and tells the rest of the game when it
 * changes. RefreshTournamentState asks the server, OnSuccess hands each entry to Apply, and Apply
 * sets the item, starts its countdown, announces it and may open a screen. Wins, clicks, removals
 * and a progress refresh arrive as events and inputs and change the same two items. The claims
 * object is started first and asks again for unanswered claims at authentication.
 */
#include "events/tournaments/TournamentManager.h"

#include "board/api/IInputManager.h"
#include "engine/scene/Assets.h"
#include "events/tournaments/StarTournamentScreen.h"
#include "events/tournaments/StartTournamentScreens.h"
#include "events/tournaments/TeamTournamentScreen.h"
#include "events/tournaments/TournamentSettings.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/utility/RemainTimeCalculator.h"
#include "gameflow/api/IVantoGameManager.h"
#include "menu/api/IMainMenuHome.h"
#include "menu/dialogs/ShowMessage.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

using enum ETournamentState;

// A player without a team is asked about only from this level on: at level 12 without a team no
// request goes out, while level 12 with a team or level 30 without one passes.
constexpr int kLevelWithoutTeam = 30;
// Stands for "no rank yet"; WinLevel replaces it with 1 at the next win in a star tournament under
// way.
constexpr int kNoRank = -1;
constexpr double kQueryAfterClaim = 7;
constexpr double kQueryAfterRefresh = 2.5;

IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

bool IsAtHome() { return Service<IVantoGameManager>().GameState() == EGameState::Home; }

void AnnounceState(ETournamentType type, bool isShown, int seconds) {
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(type), isShown, seconds);
}

}  // namespace

TournamentManager::TournamentManager() { CServiceLocator::Register<ITournamentManager>(this); }

void TournamentManager::Initialization() {
    _tournamnetSettings = Assets::Load<TournamentSettings>(Assets::kResources, TournamentSettings::kAssetName);
    _claims.Initialization();
    Inputs().ListenToInput(EInputEvent::OnTournamentClick, Bind(this, &TournamentManager::TournamentClick));
    Inputs().ListenToInput(EInputEvent::OnClaimTourRewardClick, Bind(this, &TournamentManager::TournamentRewardClick));

    auto& bus = Events();
    bus.ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, [this](const PlayerServerData&, int) {
                          _claims.AskAgain();
                          RefreshTournamentState();
                      }));
    bus.ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &TournamentManager::WinLevel));
    // Silences the team countdown's regular ticks from the loading of a level until MainMenuShowUp
    // turns them on again. The tick that ends the tournament is still sent.
    bus.ListenToEvent(ETypeEvent::OnStartLoadingGamePlay,
                      Bind(this, [this] { _teamTournament.SetIsBroadcast(false); }));
    bus.ListenToEvent(ETypeEvent::OnMainMenuShowUp, Bind(this, &TournamentManager::MainMenuShowUp));
    bus.ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &TournamentManager::RefreshProgress));
    bus.ListenToEvent(ETypeEvent::OnUserKicked, Bind(this, &TournamentManager::RemoveTeamTorunament));
    bus.ListenToEvent(ETypeEvent::OnUserLeave, Bind(this, &TournamentManager::RemoveTeamTorunament));
    bus.ListenToEvent(ETypeEvent::OnPlayButtonAnimate, Bind(this, &TournamentManager::HintTournaments));
}

// Gives null for any type but Star and Team, so callers have to check the result.
TournamentItem* TournamentManager::ItemOf(ETournamentType type) {
    if (type == ETournamentType::Team) return &_teamTournament;
    return type == ETournamentType::Star ? &_starTournament : nullptr;
}

DateTime TournamentManager::GetTournamentEndDate(ETournamentType type) const {
    if (type == ETournamentType::Team) return _teamTournament.EndDate();
    if (type == ETournamentType::Star) return _starTournament.EndDate();
    Log::Error("Type it's not right use STAR OR TEAM type instead");
    return {};
}

std::string TournamentManager::StarTimeLeft() const {
    return RemainTimeCalculator::CalculateWithoutDays(_starTournament.EndDate()).ToString();
}

void TournamentManager::RefreshTournamentState() {
    const IPlayerProfile& profile = Profile();
    auto& online = Service<IOnlineService>();
    if (profile.IsBan() || !online.IsPlayerAuthenticted() || profile.PlayerNikeName().empty()) return;
    if (profile.TeamId() <= 0 && profile.GetCurrentLevel() < kLevelWithoutTeam) return;
    // With both states known there is nothing to ask. The exchange comes last, so _isRefreshing is
    // raised only when a request really goes out; OnSuccess, OnFailed and RefreshProgress lower
    // it, and until then further calls do nothing.
    if ((TeamTourState() != None && StarTourState() != None) || std::exchange(_isRefreshing, true)) return;
    online.CheckTournamentState(_tournamnetSettings->GetTournamentVersions(), Bind(this, &TournamentManager::OnSuccess),
                                Bind(this, &TournamentManager::OnFailed));
}

void TournamentManager::OnSuccess(const TournamentStateData& data) {
    _isRefreshing = false;
    for (const TournamentStateItem& entry : data.stateItems) {
        // An id of 0 is skipped and leaves the item as it was.
        if (TournamentItem* item = ItemOf(entry.type); item && entry.tournamentId != 0) Apply(entry, *item);
    }
}

// The sign of the id tells whether the player has joined, and the seconds whether it is over. Id 7
// with 3600 seconds gives Running, id 7 with 0 gives Done, id -7 with 3600 gives Pending, and id
// -7 with 0 leaves the item at None.
void TournamentManager::Apply(const TournamentStateItem& entry, TournamentItem& item) {
    const bool hasJoined = entry.tournamentId > 0;
    const bool isOver = entry.remainSecs < 1;
    const bool isStar = entry.type == ETournamentType::Star;
    // Ends the item's previous countdown too, so that it cannot tick on beside the new one.
    item.Clear();
    if (!hasJoined && isOver) return;

    item.SetState(!hasJoined ? Pending : isOver ? Done : Running);
    if (!hasJoined && !isStar) Profile().SetStarTournamentRate(kNoRank);
    // Starts nothing for a tournament that is already over, as StartTimer ignores zero and less.
    item.StartTimer(entry.remainSecs);
    AnnounceState(entry.type, true, entry.remainSecs);

    // The flag is spent only at home, so an answer that arrives elsewhere leaves the screen to be
    // opened by a later one.
    if (!IsAtHome() || !std::exchange(isStar ? _canShowStarScreens : _canShowTeamScreens, false)) return;
    if (!hasJoined && isStar) Service<IFAnalytics>().ST_WinToJoinPopup(StarTimeLeft());
    ShowScreen(item);
}

void TournamentManager::OnFailed(HttpStatusCode statusCode) {
    _isRefreshing = false;
    if (statusCode == HttpStatusCode::Conflict)
        ShowMessage("DeviceTime", "WrongDeviceTime", "Ok", {.closePreviouseScreen = true});
}

// Expects an item whose state is not None, since whatever is not Pending opens the board.
void TournamentManager::ShowScreen(const TournamentItem& item) {
    const bool isStar = item.Type() == ETournamentType::Star;
    const char* invitation = isStar ? StartStarTournamentScreen::SCREEN_NAME : StartTeamTournamentScreen::SCREEN_NAME;
    const char* board = isStar ? StarTournamentScreen::SCREEN_NAME : TeamTournamentScreen::SCREEN_NAME;
    Screens().ShowAsync(item.State() == Pending ? invitation : board, {.closePreviouseScreen = true});
}

void TournamentManager::TournamentClick(ETournamentType type) {
    if (type == ETournamentType::Star) ReportStarClick();
    if (const TournamentItem* item = ItemOf(type); item && item->State() != None) ShowScreen(*item);
}

void TournamentManager::ReportStarClick() const {
    auto& analytics = Service<IFAnalytics>();
    const int rank = Profile().StarTournamentRate();
    analytics.ST_PopUpClicked(rank, StarTimeLeft());
    switch (StarTourState()) {
        case Pending: return analytics.ST_WinToJoinPopup(StarTimeLeft());
        case Running: return analytics.ST_ViewSTScene(rank, StarTimeLeft());
        case Done: return analytics.ST_ViewSTResults(rank);
        case None: return;
    }
}

void TournamentManager::TournamentRewardClick(ETournamentType type, bool isRemove) {
    // False means that the tournament needs no removal here, for instance because
    // RemoveAndAskLater has already done it on the board.
    if (!isRemove) return;
    TournamentItem* item = ItemOf(type);
    item ? Remove(*item) : AnnounceState(type, false, 0);
    Tasks().StartDelayTask(Bind(this, &TournamentManager::RefreshTournamentState), kQueryAfterClaim);
}

void TournamentManager::RemoveTeamTorunament(std::int64_t playerId, const std::string&) {
    // The kicked and leave events carry the id of the player concerned; without this check another
    // member's departure would clear this player's tournament.
    if (playerId == Profile().PlayerId()) Remove(_teamTournament);
}

void TournamentManager::RemoveStarTorunament(std::int64_t playerId, const std::string&) {
    if (playerId == Profile().PlayerId()) Remove(_starTournament);
}

void TournamentManager::Remove(TournamentItem& item) {
    item.Clear();
    if (item.Type() == ETournamentType::Star) Profile().SetStarTournamentRate(kNoRank);
    AnnounceState(item.Type(), false, 0);
}

void TournamentManager::SetDone(TournamentItem& item) {
    if (!item.IsUnderWay()) return;
    item.SetState(Done);
    item.StopTimer();
}

void TournamentManager::WinLevel(int, uint32_t) {
    _canShowStarScreens = _canShowTeamScreens = false;
    _isWinLevel = true;
    if (TeamTourState() == Pending) _teamTournament.SetState(Running);
    if (!_starTournament.IsUnderWay()) return;
    // The first win after joining starts the rank at 1, while a rank already held, say 5, is kept.
    // This has to come before the state is set to Running below, which would hide that it was
    // Pending.
    if (StarTourState() == Pending || Profile().StarTournamentRate() == kNoRank) Profile().SetStarTournamentRate(1);
    _starTournament.SetState(Running);
}

void TournamentManager::MainMenuShowUp() {
    _teamTournament.SetIsBroadcast(true);
    RefreshTournamentState();
}

void TournamentManager::RefreshProgress() {
    Profile().ResetCrownRushLevel(true);
    Profile().SetStarTournamentRate(kNoRank);
    _isRefreshing = false;
    _teamTournament.Clear();
    _starTournament.Clear();
    // Away from home no query is planned, because MainMenuShowUp asks when the menu appears.
    if (IsAtHome()) Tasks().StartDelayTask(Bind(this, &TournamentManager::RefreshTournamentState), kQueryAfterRefresh);
}

void TournamentManager::HintTournaments() {
    // The exchange runs only while the star tournament is under way, so a win is not used up
    // before then, and each win updates the icon at most once.
    if (_starTournament.IsUnderWay() && std::exchange(_isWinLevel, false)) Service<IMainMenuHome>().UpdateIcon(true);
}

}  // namespace yumbo
