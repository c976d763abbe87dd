// An attempt to authenticate, and what follows from each answer.
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "events/api/IGameEventManager.h"
#include "framework/StatusNames.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "menu/api/Dialogs.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"
#include "player/sync/FRefreshProgress.h"
#include "player/sync/MergeRule.h"
#include "services/api/IReferralManager.h"

namespace yumbo {
namespace {

// All in seconds.
constexpr float kInvalidCopyRetryDelay = 0.2f;
constexpr float kBadRequestPenalty = 4;
constexpr double kReferralRetryDelay = 6;
constexpr double kQuitDelay = 0.25;
constexpr const char* kLoginScreen = "LoginScreen";

// The server charges for a new name or flag. A device that shows the old ones has missed the change, and its price.
bool HasMissedNameChange(const IPlayerProfile& profile, const std::string& name, int flagId) {
    // With no name on the device there is nothing to be out of date, so no charge follows.
    if (profile.PlayerNikeName().empty()) return false;
    // A negative flag on either side means there is none to compare; the names alone then decide.
    const bool flagsDiffer = profile.FlagId() >= 0 && flagId >= 0 && profile.FlagId() != flagId;
    return flagsDiffer || profile.PlayerNikeName() != name;
}

}  // namespace

void FRefreshProgress::TryToAuthenticatePlayer() {
    if (_isTryingToAuthenticate) return;
    // Set before the request so that no tick starts a second one. It stays set until the answer
    // has been handled, including a rebuild that the answer causes.
    _isTryingToAuthenticate = true;
    const Ref self(this);
    _onlineService->Authenticate(
        [self](AuthenticationResult result) { return self->OnAuthenticationSuccess(std::move(result)); },
        [self](HttpStatusCode status) { return self->OnAuthenticationFailed(status); }, _gameManager->IsOpenShop());
}

Task<> FRefreshProgress::OnAuthenticationSuccess(AuthenticationResult result) {
    _hasAuthenticationFailed = false;
    _playerProfile->SetPlayerAuthentication(result.playerCookie.playerId, result.playerCookie.sessionToken);
    _playerProfile->SetTeamId(result.playerServerData.teamId);
    co_await AuthenticationDone(result.playerServerData, result.groupId, result.zoneId, result.playerCookie.avatarName);
    // Cleared last: `AuthenticationDone` may suspend for a whole rebuild, and the restarted tick
    // must not begin another attempt meanwhile.
    _isTryingToAuthenticate = false;
}

Task<> FRefreshProgress::AuthenticationDone(PlayerServerData serverData, int groupId, std::string zoneId,
                                            std::string name) {
    if (!serverData.IsValid()) {
        // The next ones wait as after any other failure, the pause doubling up to its greatest.
        if (!std::exchange(_wasLastCopyInvalid, true)) {
            // With a pause of 1 second and 0.8 already counted, the retry comes after 0.2. The
            // tick doubles the pause as it retries, so further unusable answers wait 2, 4, 8
            // seconds and so on up to 64.
            _interval = 1;
            _elapsedTime = _interval - kInvalidCopyRetryDelay;
        }
        // The tick tries again only while the service reports the player as not authenticated.
        _onlineService->ResetAuthentication();
        co_return;
    }
    _wasLastCopyInvalid = false;

    // An owner of 0 is data that belongs to no account yet and may be merged into any. Data of a
    // different account is never merged: the game is reset, the session dropped, and the next tick
    // authenticates afresh, as the reset leaves the elapsed time equal to the pause.
    const int64_t dataOwner = _playerProfile->NormalizedGameData().PlayerId;
    if (dataOwner != 0 && dataOwner != serverData.playerId) {
        co_await ResetEntireGame(false);
        _onlineService->ResetAuthentication();
    } else {
        // Awaited before the event below, so listeners to `OnPlayerAuthenticate` find the merged
        // profile and a finished rebuild.
        co_await MergeWithServer(serverData, name);
        CheckReferral();
        _playerProfile->SetZoneId(zoneId);
        Events().BroadcastEvent(ETypeEvent::OnPlayerAuthenticate, serverData, groupId);
    }

    co_await Service<IGameEventManager>().SyncProgressData();
    Events().BroadcastEvent(ETypeEvent::OnAllEventsLoaded);
}

Task<> FRefreshProgress::MergeWithServer(PlayerServerData serverData, std::string name) {
    PlayerGameDataV2& local = _playerProfile->NormalizedGameData();
    // Must come before `Refresh`, which puts the server's data in the profile; after that the two
    // bans would no longer differ.
    if (IsNewlyBanned(local, serverData)) _playerProfile->SetShowBanDialog(true);

    if (FindoutWhichGameDataIsNewer(local, serverData) == NewerCopy::Server) {
        // Stays set until `FinishRebuild` clears it.
        _isApplyingServerCopy = true;
        SetPending(serverData);
        co_await Refresh();
    } else {
        // The device's coins are kept in this branch, so a name change paid for elsewhere is
        // deducted here. When the server's copy wins, its own coin count is taken and nothing is
        // deducted.
        if (HasMissedNameChange(*_playerProfile, name, serverData.flagId)) {
            _playerProfile->SetNikeName(name, serverData.flagId);
            _playerProfile->RemoveCoin(IOnlineService::kChangeNameCost, false);
        }
        _playerProfile->RefreshGamePlayerId(serverData.playerId, true);
    }
    // Covers what neither branch settled, such as a device with no name yet, and takes the
    // server's name without a charge.
    if (_playerProfile->PlayerNikeName() != name) _playerProfile->SetNikeName(name, serverData.flagId);
}

// A device that has its code looks for the reward at once; otherwise the code is fetched first and
// the reward looked for only on success.
void FRefreshProgress::CheckReferral() {
    const Callback<> lookForReward = Bind(this, [] { Service<IReferralManager>().GetReferralReward(); });
    if (_playerProfile->ReferralCode().empty()) {
        _onlineService->RetriveReferralCode(lookForReward, Bind(this, &FRefreshProgress::TryGetReferalCodeAgian));
    } else {
        lookForReward();
    }
}

void FRefreshProgress::TryGetReferalCodeAgian(HttpStatusCode status) {
    if (status == HttpStatusCode::Unauthorized) return;
    // Tries once more, with empty callbacks: a second failure schedules nothing, and success does
    // not look for the reward.
    Tasks().StartDelayTask(Bind(this, [this] { _onlineService->RetriveReferralCode({}, {}); }), kReferralRetryDelay);
}

Task<> FRefreshProgress::OnAuthenticationFailed(HttpStatusCode status) {
    // Cleared first, so that the tick can count toward the next attempt while the rest of this
    // handler runs.
    _isTryingToAuthenticate = false;
    if (status == HttpStatusCode::NoContent) {  // the server no longer knows this player
        co_await ResetEntireGame(false);
        Events().BroadcastEvent(ETypeEvent::OnPlayerLogout);
        co_return;
    }

    _hasAuthenticationFailed = true;
    Events().BroadcastEvent(ETypeEvent::OnPlayerAuthenticationFailed, status);
    // Not part of the switch, so this status also reaches the default case and is logged.
    if (status == HttpStatusCode::Unauthorized) AskForPassword();
    switch (status) {
        // Not awaited: this handler finishes without waiting for the dialog.
        case HttpStatusCode::ResetContent: ShowForceUpdateScreen(); break;
        case HttpStatusCode::BadRequest:
            Log::Error("Player Not Valid Error Code : {}", StatusName(status));
            // Starting below zero lengthens one pause only: with `_interval` at 5, the next
            // attempt comes after 9 seconds.
            _elapsedTime = -kBadRequestPenalty;
            break;
        case HttpStatusCode::ServiceUnavailable: break;
        default: Log::Warning("Authentication Failed status : {}", StatusName(status));
    }
}

// The server has refused the credential that stood in place of the password: the player logged out on another device,
// or left this one unused too long. The account and the progress stay on the device until the player logs in again,
// and the game asks for the password once in each run, on the home screen.
void FRefreshProgress::AskForPassword() {
    // Without an email there is no account to log in to, and the credential is left alone.
    if (_playerProfile->Email().empty()) return;
    if (_playerProfile->HasLoginInfo()) _playerProfile->ForgetCredential();
    // The credential is already forgotten here, wherever the player is. The flag below is set only
    // when the screen is really shown, so a refusal during a level leaves the question for a later
    // one at home.
    if (_hasAskedForPassword || _gameManager->GameState() != EGameState::Home || Screens().IsScreenInList(kLoginScreen))
        return;
    _hasAskedForPassword = true;
    Screens().ShowAsync(kLoginScreen);
}

Task<> FRefreshProgress::ShowForceUpdateScreen() {
    // Each further attempt that gets the same status comes here again; one dialog is enough.
    if (Screens().IsScreenInList(IDialogScreen::ScreenName)) co_return;
    const Ref<IDialogScreen> dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName);
    const ILocalizeDetect& texts = Service<ILocalizeDetect>();
    // The callback quits after a quarter of a second rather than inside the dialog's own handler.
    dialog->Init(texts.GetTermTranslation("NewVersion"),
                 texts.GetTermTranslationNoneToRorevuz("DiscriptionForceUpdate"), texts.GetTermTranslation("Update"),
                 Bind(this, [this] { Tasks().StartDelayTask(Bind(this, [] { Device::Quit(); }), kQuitDelay); }));
}

}  // namespace yumbo
