// The server's answer to one of the running game's requests: the request's name on the first line, then the body.
#include "events/core/EventKinds.h"
#include "framework/locator/CServiceLocator.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/OnlineGame.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/IRefreshProgress.h"

namespace yumbo::fuzz {
namespace {

// To the server, to a worker that reads the answer, and back.
constexpr int kFramesForAnAnswer = 4;

struct Question {
    std::string_view name;
    void (*ask)(IOnlineService&);
};

constexpr Question kQuestions[] = {
    {"authenticate",
     [](IOnlineService& hub) {
         hub.ResetAuthentication();
         Service<IRefreshProgress>().ForceRefreshProgress();
     }},
    {"sync",
     [](IOnlineService&) {
         Service<IPlayerProfile>().RemoveCoin(1);
         Service<IRefreshProgress>().WaitForSyncingGameData();
     }},
    {"referral", [](IOnlineService& hub) { hub.CheckReferralReward({}, {}); }},
    {"players", [](IOnlineService& hub) { hub.TryToGetPlayerBoards({}, {}); }},
    {"teams", [](IOnlineService& hub) { hub.TryGetWorldTeamBoard({}, {}); }},
    {"league", [](IOnlineService& hub) { hub.SendCompleteLeague({}, {}, {}); }},
    {"adverts", [](IOnlineService& hub) { hub.TryToCheckAdsConfig({}, {}); }},
    {"members", [](IOnlineService& hub) { hub.GetTeamMemberInfo(1, {}, {}); }},
    {"team", [](IOnlineService& hub) { hub.GetTeamFullData(1, {}, {}); }},
    {"search", [](IOnlineService& hub) { hub.SearchTeamByName("Sample", {}, {}); }},
    {"lives", [](IOnlineService& hub) { hub.GetAllExtraLives({}, {}); }},
    {"new-lives", [](IOnlineService& hub) { hub.GetNewExtraLives({}, {}); }},
    {"tournaments", [](IOnlineService& hub) { hub.CheckTournamentState({}, {}, {}); }},
    {"star-board", [](IOnlineService& hub) { hub.GetStarTournamentBoard({}, {}); }},
    {"team-board", [](IOnlineService& hub) { hub.GetTeamTournamentBoard({}, {}); }},
};

// The game asks for these only as it starts, so they go straight to their readers.
void ReadEvents(std::string_view name, std::string_view body) try {
    if (name == "events") EventKinds::Current().ReadDefinitions(body);
    if (name == "event-progress") EventKinds::Current().ReadProgress(body);
} catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): refusing bad input is a pass
    // Turned down.
}

class AnswerTarget final : public FuzzTarget {
    void Feed(std::string_view input) override {
        const std::string name = TakeUntil(input, "\n");
        const Question* question = std::ranges::find(kQuestions, name, &Question::name);
        if (question == std::end(kQuestions)) return ReadEvents(name, input);

        _online.SetAnswer(std::string(input));
        question->ask(Service<IOnlineService>());
        for (int frame = 0; frame < kFramesForAnAnswer; ++frame) _online.Game().Frame();
        _online.SetAnswer({});
    }

    OnlineGame _online;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeAnswerTarget() { return std::make_unique<AnswerTarget>(); }

}  // namespace yumbo::fuzz
