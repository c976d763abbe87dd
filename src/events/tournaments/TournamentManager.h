// Asks the server how the star and team tournaments stand, keeps their states and countdowns, and opens their screens.
// A won level joins both; the server learns of that from the level's record.
#pragma once

#include <memory>

#include "events/api/ITournamentManager.h"
#include "events/tournaments/TournamentClaims.h"
#include "events/tournaments/TournamentItem.h"
#include "framework/HttpStatusCode.h"

namespace yumbo {

struct TournamentSettings;

class TournamentManager final : public Object, public ITournamentManager {
public:
    TournamentManager();

    void Initialization() override;
    ETournamentState TeamTourState() const override { return _teamTournament.State(); }
    ETournamentState StarTourState() const override { return _starTournament.State(); }
    void RemoveTeamTorunament(std::int64_t playerId, const std::string& name) override;
    void RemoveStarTorunament(std::int64_t playerId, const std::string& name) override;
    void SetTeamDoneState() override { SetDone(_teamTournament); }
    void SetStarDoneState() { SetDone(_starTournament); }
    void RefreshTournamentState() override;
    DateTime GetTournamentEndDate(ETournamentType type) const override;
    void ClaimReward(ETournamentType type, int offered, Callback<int, std::string> onPaid,
                     Callback<HttpStatusCode> onFailed) override {
        _claims.Claim(type, offered, std::move(onPaid), std::move(onFailed));
    }

private:
    static void SetDone(TournamentItem& item);
    static void Remove(TournamentItem& item);
    static void ShowScreen(const TournamentItem& item);
    // Null for the kinds that are not played.
    TournamentItem* ItemOf(ETournamentType type);
    std::string StarTimeLeft() const;

    void OnSuccess(const TournamentStateData& data);
    void Apply(const TournamentStateItem& entry, TournamentItem& item);
    void OnFailed(HttpStatusCode statusCode);
    void TournamentClick(ETournamentType type);
    void ReportStarClick() const;
    void TournamentRewardClick(ETournamentType type, bool isRemove);
    void WinLevel(int level, uint32_t score);
    void MainMenuShowUp();
    void RefreshProgress();
    void HintTournaments();

    std::shared_ptr<const TournamentSettings> _tournamnetSettings;
    TournamentItem _teamTournament{ETournamentType::Team};
    TournamentItem _starTournament{ETournamentType::Star};
    TournamentClaims _claims;
    bool _isRefreshing = false;
    // Each kind opens by itself once a run at most, and never after a win.
    bool _canShowStarScreens = true;
    bool _canShowTeamScreens = true;
    bool _isWinLevel = true;  // since the last rank hint
};

}  // namespace yumbo
