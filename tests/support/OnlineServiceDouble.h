// The online service as a test double starts: every operation fails the test that calls it, naming the operation. A
// double overrides the few that its test expects, so that nothing answers for the server unnoticed. It registers itself
// as the online service when it is made.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/IOnlineService.h"

namespace yumbo {

// Answers the online service's operations by recording a failure in the running test through
// Unexpected, which puts the operation's name in the message. The callbacks handed in are never
// called here, so code that waits for an answer hears neither success nor failure. Operations that
// must return something give a plain negative or finished result, since the test runs on after the
// failure. A derived double overrides what its test expects and calls the callbacks itself.
class OnlineServiceDouble : public Object, public IOnlineService {
public:
    // Registration happens while the derived double is still being built, so nothing should call
    // the service until its constructor has finished. The double must also outlive the code that
    // looks the service up.
    OnlineServiceDouble() { CServiceLocator::Register<IOnlineService>(this); }

    void Initialization() override { Unexpected("Initialization"); }
    void TryToGetZoneId(Callback<std::string>) override { Unexpected("TryToGetZoneId"); }
    bool IsPlayerAuthenticted() const override {
        Unexpected("IsPlayerAuthenticted");
        // The failure does not end the call, so a value is still needed; false lets the caller go
        // on as for a player who is not signed in.
        return false;
    }
    void ResetAuthentication() override { Unexpected("ResetAuthentication"); }
    Task<> ResetServices() override {
        Unexpected("ResetServices");
        // Makes the function a coroutine, so that the caller gets a task that can finish, rather
        // than one that it would wait for without end.
        co_return;
    }
    // Neither handler is run, so the caller gets no result and no status code.
    void Authenticate(Awaited<AuthenticationResult>, Awaited<HttpStatusCode>, bool) override {
        Unexpected("Authenticate");
    }
    void UpdateGameData(Awaited<PlayerServerData>, OnFailed) override { Unexpected("UpdateGameData"); }
    void TryToSigninPlayer(std::string, std::string, std::string, Callback<std::string, std::string>,
                           OnFailed) override {
        Unexpected("TryToSigninPlayer");
    }
    void TryToLoginPlayer(std::string, std::string, Callback<>, OnFailed) override { Unexpected("TryToLoginPlayer"); }
    void TryToLogoutPlayer(Callback<>, OnFailed) override { Unexpected("TryToLogoutPlayer"); }
    void TryToResetPassword(std::string, Callback<>, OnFailed) override { Unexpected("TryToResetPassword"); }
    void RetriveReferralCode(Callback<>, OnFailed) override { Unexpected("RetriveReferralCode"); }
    void CheckReferralReward(Callback<ReferralResult>, OnFailed) override { Unexpected("CheckReferralReward"); }
    void PromotePlayer(std::string, Callback<std::string>, OnFailed) override { Unexpected("PromotePlayer"); }
    void TryToGetPlayerBoards(OnBoards<PlayerLeaderboard>, OnFailed) override { Unexpected("TryToGetPlayerBoards"); }
    void TryGetWorldTeamBoard(OnBoards<TeamLeaderboard>, OnFailed) override { Unexpected("TryGetWorldTeamBoard"); }
    void ContactUs(std::string, std::string, Callback<>, OnFailed) override { Unexpected("ContactUs"); }
    void ApplyNikeName(std::string, int, Callback<std::string>, OnFailed) override { Unexpected("ApplyNikeName"); }
    void TryToChangeNameAndFlag(std::string, int, Callback<std::string, int>, OnFailed) override {
        Unexpected("TryToChangeNameAndFlag");
    }
    // The failure callback here takes a number and a status code and is not an OnFailed, so a
    // double that overrides this has to repeat these exact types.
    void TryPlayLeague(int, Callback<int, std::string>, Callback<int, HttpStatusCode>) override {
        Unexpected("TryPlayLeague");
    }
    void SendCompleteLeague(LevelMetaData, Callback<int>, OnFailed) override { Unexpected("SendCompleteLeague"); }
    void TryToCheckAdsConfig(Callback<AdsServerConfig>, OnFailed) override { Unexpected("TryToCheckAdsConfig"); }
    // The stop token can be ignored, as no work is begun that could be cancelled.
    void CheckInternetConnection(Callback<>, OnFailed, std::stop_token) override {
        Unexpected("CheckInternetConnection");
    }
    Task<bool> IsConnectionToBackendAvailable() override {
        Unexpected("IsConnectionToBackendAvailable");
        // After the failure is recorded, the caller goes on as if the backend could not be
        // reached.
        co_return false;
    }
    void TryToCreateTeam(std::string, std::string, int, int, int, Callback<>, OnFailed) override {
        Unexpected("TryToCreateTeam");
    }
    void TryJoinToTeam(std::int64_t, Callback<>, OnFailed) override { Unexpected("TryJoinToTeam"); }
    void CheckTeamState(Callback<std::int64_t>, OnFailed, std::stop_token) override { Unexpected("CheckTeamState"); }
    void GetTeamMemberInfo(std::int64_t, Callback<std::int64_t, std::vector<PlayerTeamMemeber>>,
                           OnTeamFailed) override {
        Unexpected("GetTeamMemberInfo");
    }
    void GetTeamFullData(std::int64_t, Callback<std::int64_t, TeamFullData>, OnTeamFailed) override {
        Unexpected("GetTeamFullData");
    }
    // There is another TryEditTeam below, without a team id or callbacks, and both report the same
    // name. A double that overrides just one of them hides the other from calls made through the
    // double's own type; calls through IOnlineService still reach both.
    void TryEditTeam(std::int64_t, std::string, std::string, int, int, Callback<>, OnFailed) override {
        Unexpected("TryEditTeam");
    }
    void TryGetAvailableTeam(Callback<TeamSearchResult>, OnFailed) override { Unexpected("TryGetAvailableTeam"); }
    void SearchTeamByName(std::string, Callback<TeamSearchResult>, OnFailed) override {
        Unexpected("SearchTeamByName");
    }
    void GetAllExtraLives(Callback<>, OnFailed) override { Unexpected("GetAllExtraLives"); }
    void GetNewExtraLives(Callback<std::vector<ExtraLiveData>>, OnFailed) override { Unexpected("GetNewExtraLives"); }
    void SyncUsedLives(Callback<int>, OnFailed) override { Unexpected("SyncUsedLives"); }
    void CheckTournamentState(std::vector<TournamentVersion>, Callback<TournamentStateData>, OnFailed) override {
        Unexpected("CheckTournamentState");
    }
    void GetTeamTournamentBoard(Callback<TeamTournamentData>, OnFailed) override {
        Unexpected("GetTeamTournamentBoard");
    }
    void GetStarTournamentBoard(Callback<StarTournamentData>, OnFailed) override {
        Unexpected("GetStarTournamentBoard");
    }
    void TryClaimTournamentReward(ETournamentType, Callback<ETournamentType, int>, OnFailed) override {
        Unexpected("TryClaimTournamentReward");
    }
    void TryEditTeam(std::string, std::string, int, int) override { Unexpected("TryEditTeam"); }
    // From here to the end of the public part the operations take no callbacks, so the recorded
    // failure is the only sign that one of them was called.
    void SendingMessage(std::string) override { Unexpected("SendingMessage"); }
    void AcceptJoinRequest(std::int64_t) override { Unexpected("AcceptJoinRequest"); }
    void RejectJoinRequest(std::int64_t) override { Unexpected("RejectJoinRequest"); }
    void TryToKickMember(std::int64_t) override { Unexpected("TryToKickMember"); }
    void TryToAskForLife() override { Unexpected("TryToAskForLife"); }
    void DonateTeamMate(std::int64_t) override { Unexpected("DonateTeamMate"); }
    void ReprotAbuse(std::int64_t, std::int64_t) override { Unexpected("ReprotAbuse"); }

private:
    // Being private does not keep it from being called through the interface, nor a derived double
    // from overriding it.
    void SyncRemoteConfigText(std::function<void(const std::string&)>, OnFailed) override {
        Unexpected("SyncRemoteConfigText");
    }

    // ADD_FAILURE marks the test as failed and returns, where a fatal check would need a void
    // function to leave. The place it reports is this one and not the caller's, so the operation's
    // name has to be in the message. It is static and touches no state, so const operations can
    // use it too.
    static void Unexpected(std::string_view operation) {
        ADD_FAILURE() << "The online service was asked to " << operation << ", which this test does not expect";
    }
};

}  // namespace yumbo
