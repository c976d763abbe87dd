/*
 * Runs a tournament board from entry to claim: ResetBoard hides the claim button, sets the head,
 * empties the board and asks for data, and the answer comes back through OnBoardArrived or
 * OnGetDataFailed. The spinner doubles as the mark of work under way, for a board request and a
 * claim alike. OfferClaim keeps the reward that OnClaimReward sends later, and _isRemove, set by
 * the latest board answer, reaches the manager through FinishClaim. The manager's state and end
 * date drive the head and the countdown.
 */
#include "events/tournaments/TournamentBoardScreen.h"

#include "board/api/IInputManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/api/ITournamentManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/utility/TextUtillity.h"
#include "look/Text.h"
#include "menu/api/IMainMenuManagement.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr double kQueryAfterRemoval = 6;

}  // namespace

void TournamentBoardScreen::OnAreaInitialization() {
    LeaveByClip("GoPlayScreen");
    Events().ListenToEvent(ETypeEvent::OnTournamentTimeUpdate,
                           Bind(this, &TournamentBoardScreen::TournamentUpdateTimer));
}

Task<> TournamentBoardScreen::OnAreaEnter() {
    ResetBoard();
    co_return;
}

ETournamentState TournamentBoardScreen::State() const {
    const auto& manager = Service<ITournamentManager>();
    return _type == ETournamentType::Star ? manager.StarTourState() : manager.TeamTourState();
}

bool TournamentBoardScreen::IsGettingData() const { return _loadingCircle->ActiveSelf(); }

// Runs on entry and again when the countdown ends. A request still under way is left to answer, so
// the spinner must go on before RequestBoard and off again on success and failure, or no later
// reset would ask.
void TournamentBoardScreen::ResetBoard() {
    _claimSection->SetActive(false);
    ShowHead(State() != ETournamentState::Running);
    ClearBoard();
    if (IsGettingData()) return;
    _loadingCircle->SetActive(true);
    RequestBoard();
}

void TournamentBoardScreen::ShowHead(bool isDone) {
    _rewardPanel->SetActive(isDone);
    _description->GetNode().SetActive(!isDone);
    // The end date can pass while isDone is still false; the timer then reads "End" rather than a
    // negative time.
    const TimeSpan left = Service<ITournamentManager>().GetTournamentEndDate(_type) - DateTime::UtcNow();
    _timerText->Set(isDone || left.ticks <= 0 ? look::Words("End") : look::Shown(TextUtillity::RemainTime(left)));
}

void TournamentBoardScreen::ShowResult(const look::Words& place, const Sprite& picture, const look::Words& amount) {
    _placeLable->Set(place);
    _rewardImage->SetSprite(picture);
    _rewardImage->GetNode().SetActive(static_cast<bool>(picture));
    _rewardLable->Set(amount);
}

// A closed board leaves the result for its next opening, so that no notice or removal comes unasked.
void TournamentBoardScreen::TournamentUpdateTimer(int type, int seconds) {
    if (type != static_cast<int>(_type) || !IsOnStack() || _rewardPanel->ActiveSelf()) return;
    // TournamentItem turns Done before it sends its last tick, so ResetBoard no longer finds the
    // state Running and shows the result panel. While that panel is up, the check above drops
    // further ticks.
    seconds > 0 ? _timerText->SetText(TextUtillity::RemainTime(seconds)) : ResetBoard();
}

void TournamentBoardScreen::OnBoardArrived(bool isDone, bool isRemove) {
    _loadingCircle->SetActive(false);
    _isRemove = isRemove;
    ShowHead(isDone);
}

void TournamentBoardScreen::OnGetDataFailed(HttpStatusCode statusCode) {
    _loadingCircle->SetActive(false);
    statusCode == HttpStatusCode::NoContent ? RemoveTournament()
                                            : Service<IMainMenuManagement>().ShowHttpErrorPopup(statusCode);
    Close();
}

void TournamentBoardScreen::RemoveTournament() const {
    auto& manager = Service<ITournamentManager>();
    const int64_t playerId = Service<IPlayerProfile>().PlayerId();
    _type == ETournamentType::Star ? manager.RemoveStarTorunament(playerId, "")
                                   : manager.RemoveTeamTorunament(playerId, "");
}

void TournamentBoardScreen::RemoveAndAskLater() {
    // Cleared here because the removal happens now: a later FinishClaim then sends false, and the
    // manager does not remove the tournament a second time.
    _isRemove = false;
    RemoveTournament();
    Tasks().StartDelayTask(Bind(this, [] { Service<ITournamentManager>().RefreshTournamentState(); }),
                           kQueryAfterRemoval);
}

void TournamentBoardScreen::OfferClaim(int reward) {
    _offered = reward;
    _claimSection->SetActive(true);
    // An answered claim only hides the section and leaves the button disabled, so each new offer
    // has to enable it again.
    _claimButton->SetInteractable(true);
}

void TournamentBoardScreen::OnClaimReward() {
    _claimButton->SetInteractable(false);
    _loadingCircle->SetActive(true);
    Service<ITournamentManager>().ClaimReward(_type, _offered, Bind(this, &TournamentBoardScreen::OnClaimAnswer),
                                              Bind(this, &TournamentBoardScreen::OnClaimFailed));
}

void TournamentBoardScreen::OnClaimAnswer(int reward, const std::string& notice) {
    _loadingCircle->SetActive(false);
    _claimSection->SetActive(false);
    OnClaimSuccess(reward, notice);
}

void TournamentBoardScreen::OnClaimFailed(HttpStatusCode statusCode) {
    _loadingCircle->SetActive(false);
    _claimButton->SetInteractable(true);
    Service<IMainMenuManagement>().ShowHttpErrorPopup(statusCode);
}

void TournamentBoardScreen::FinishClaim() {
    Inputs().BroadcastInput(EInputEvent::OnClaimTourRewardClick, _type, std::exchange(_isRemove, false));
}

// The notice is taken by value because the coroutine still reads it after waiting for the screen
// to close.
Task<> TournamentBoardScreen::CloseThenNotify(std::string notice) {
    co_await Close();
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    if (!notice.empty()) Service<IMainMenuManagement>().PopUpNotification(notice, MessagePopUpPlace::Down);
}

}  // namespace yumbo
