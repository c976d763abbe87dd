// The hub's operations that identify the player and keep the server's copy of their progress.

#include "engine/core/Device.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/StringExtensions.h"
#include "online/api/IRealTimeService.h"
#include "online/hub/Operation.h"
#include "player/api/PlayerGameDataV2.h"
#include "player/api/ServerProgress.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

// The locks, the team and the flag stay at their defaults: the server knows those better.
PlayerServerData SyncBody(IPlayerProfile& profile) {
    const PlayerGameDataV2& game = profile.NormalizedGameData();
    PlayerServerData body;
    body.playerId = profile.PlayerId();
    WriteProgress(game, body);
    // A player without a ban record is sent with a default one, so the field is filled either way.
    body.playerBan = game.PlayerBan.value_or(PlayerBan{});
    body.isSeasonPassActive = game.IsSeasonPassActive;
    body.levelsMeta = profile.PlayerGameMetaData();
    return body;
}

}  // namespace

// There are three courses: a stored login authenticates by user name, a player with no address by
// device, and an address without a login is refused here without a request.
void FOnlineService::Authenticate(Awaited<AuthenticationResult> onSuccess, Awaited<HttpStatusCode> onFaild,
                                  bool isShopOpen) {
    if (!_playerProfile) return Log::Error(" Can not authenticate player because player profile is null");
    const bool isStoredLogin = _playerProfile->HasLoginInfo();
    // Only the device course is skipped when the player is already authenticated. A stored login
    // goes to the server each time.
    if (!isStoredLogin && _isAuthenticated) return;
    // An address without its credential is an account whose credential the server has ended: only the password leads
    // back to it, and a device authentication would start a new player in its place.
    if (!isStoredLogin && !_playerProfile->Email().empty()) {
        onFaild(HttpStatusCode::Unauthorized);
        return;
    }

    Task<RequestResult> request =
        isStoredLogin
            ? _backend->AuthenticateByUserName(_playerProfile->Email(), _playerProfile->Password(), MarketId())
            : _backend->AuthenticateByDevice(isShopOpen, MarketId(), _playerProfile->PlayerTestIndex());
    FinishAuthentication(std::move(request), isStoredLogin, std::move(onSuccess), std::move(onFaild));
}

// Carries no generation, so the outcome is reported even if the services were reset in the
// meantime.
Task<> FOnlineService::FinishAuthentication(Task<RequestResult> request, bool isStoredLogin,
                                            Awaited<AuthenticationResult> onSuccess, Awaited<HttpStatusCode> onFaild) {
    const RequestResult answer = co_await request;
    if (!answer.Success()) co_return co_await onFaild(answer.resultCode);

    // The answer holds the password and the session token, so it is never quoted.
    std::string problem = "the answer cannot be read";
    // The block spans onSuccess as well: an exception that leaves it is treated like an unreadable
    // answer, and onFaild runs afterwards although the flag below is already set.
    try {
        if (const auto result = co_await ReadRecordOnWorker<AuthenticationResult>(answer.resultString)) {
            // Set before onSuccess is awaited, so that whatever it starts already finds the player
            // authenticated.
            _isAuthenticated = true;
            // Analytics may be absent, and a device authentication is not counted as a login.
            if (const auto analytics = CServiceLocator::Resolve<IFAnalytics>(); analytics && isStoredLogin)
                analytics->LoginEvent();
            co_return co_await onSuccess(*result);
        }
    } catch (const std::exception& error) {
        problem = error.what();
    }
    // Placed after the handler because co_await is not allowed inside a catch block; this is why
    // the reason is carried out in a string. An answer that could not be read without throwing
    // arrives here too, with the default reason.
    co_await onFaild(HttpStatusCode::ExpectationFailed);
    Log::Error(
        "{}{}",
        isStoredLogin ? "AuthenticationResult json Deserialize has exception : " : "Exception in Authentication  : ",
        problem);
}

// The body is built before the request starts, so progress made while waiting is not part of this
// sync.
void FOnlineService::UpdateGameData(Awaited<PlayerServerData> onSuccess, OnFailed onFailed) {
    const Operation operation = GenerationGuarded({onFailed});
    OnText(_backend->SyncGameData(Token(), SyncBody(*_playerProfile)), operation,
           [=, this](const std::string& answer) { FinishSync(answer, onSuccess, operation); });
}

Task<> FOnlineService::FinishSync(std::string answer, Awaited<PlayerServerData> onSuccess, Operation operation) {
    // Counts as a success with a default record. Without this line a blank text would go on to be
    // read as JSON.
    if (StringExtensions::IsNullOrWhiteSpace(answer)) co_return co_await onSuccess({});
    const auto serverCopy = co_await ReadRecordOnWorker<PlayerServerData>(std::move(answer));
    // OnText has checked the generation already, but the reading on a worker gives ResetServices
    // another chance to run. Without this second check, an old copy could reach the caller after a
    // reset.
    if (IsOutdated(operation)) co_return;
    if (!serverCopy) co_return operation.FailUnreadable();
    co_await onSuccess(*serverCopy);
}

void FOnlineService::TryToSigninPlayer(std::string password, std::string phoneNumber, std::string email,
                                       Callback<std::string, std::string> onSuccess, OnFailed onFailed) {
    const PlayerSigninData body{PlayerId(), password, phoneNumber, email, Device::Model(), MarketId(), {}};
    const Operation operation = GenerationGuarded({onFailed, "Faild to deserialize SigninResult: "});
    // The answer is passed on as text, to the listeners of the event first and to the caller
    // second.
    OnText(_backend->SigninPlayer(Token(), body), operation, [=](const std::string& answer) {
        operation.Attempt([&] {
            Events().BroadcastEvent(ETypeEvent::OnPlayerSignin, email, answer);
            onSuccess.Invoke(email, answer);
        });
    });
}

void FOnlineService::TryToLoginPlayer(std::string email, std::string password, Callback<> onSuccess,
                                      OnFailed onFialed) {
    const PlayerLoginData body{PlayerId(), email, Device::Id(), Device::Model(), _playerProfile->ZoneId(), MarketId()};
    // Not stamped with a generation, so ResetServices does not cancel a login: a valid answer that
    // comes later still takes effect.
    const Operation operation{onFialed, "Login failed: "};
    OnText(_backend->LoginUser(Token(), password, body), operation,
           [=, this](const std::string& answer) { FinishLogin(answer, onSuccess, operation); });
}

Task<> FOnlineService::FinishLogin(std::string answer, Callback<> onSuccess, Operation operation) {
    const auto result = co_await ReadRecordOnWorker<AuthenticationResult>(std::move(answer));
    if (!result) co_return operation.FailUnreadable();
    // An answer that can be read but is not valid has its own status, NotAcceptable, and leaves
    // the flag, the channel and the profile untouched.
    if (!result->IsValid()) co_return operation.onFailed(HttpStatusCode::NotAcceptable);

    _isAuthenticated = true;
    // Awaited, so the stop has finished before the profile and the listeners receive the new
    // player's data.
    co_await _realTime->StopServiceAsync();
    operation.Attempt([&] {
        // Set before the event goes out, so that a listener of OnPlayerLogin who asks the profile
        // for the zone gets the new one.
        _playerProfile->SetZoneId(result->zoneId);
        Events().BroadcastEvent(ETypeEvent::OnPlayerLogin, result->playerServerData, result->playerCookie,
                                result->groupId);
        onSuccess.Invoke();
    });
}

// The stored login goes along with the request, and the cookie is cleaned only after the server
// has agreed. A failed logout thus leaves the profile as it was and can be tried again.
void FOnlineService::TryToLogoutPlayer(Callback<> onSuccess, OnFailed onFailed) {
    OnText(_backend->LogoutUser(_playerProfile->Email(), _playerProfile->Password(), PlayerId(), Token()), {onFailed},
           [=, this](const std::string&) {
               _playerProfile->CleanPlayerCookie();
               Events().BroadcastEvent(ETypeEvent::OnPlayerLogout);
               onSuccess();
           });
}

void FOnlineService::TryToResetPassword(std::string email, Callback<> onSuccess, OnFailed onFailed) {
    OnStatus(_backend->ForgotPassword(email, PlayerId(), Token()), {onFailed}, onSuccess);
}

}  // namespace yumbo
