/*
 * Shows the team tournament in two tabs, the best teams and the members of the player's team, with
 * the team's result and claim above them. The server's answer is sorted and cut first, because
 * every place, reward and picture afterwards is derived from a position in those lists. A finished
 * tournament also updates the tournament manager's state.
 */
#include "events/tournaments/TeamTournamentScreen.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "events/api/ITournamentManager.h"
#include "events/tournaments/TournamentRow.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "look/TabBar.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr size_t kMostTeams = 10;
constexpr size_t kMostMembers = 50;
constexpr int kLastRowRewardSprite = 3;
constexpr int kLastResultRewardSprite = 4;
constexpr const char* kNoReward = "--";
// The place that a cleared result shows until the board arrives.
constexpr int kClearedPlace = 10;

template <class Entry>
void KeepBest(std::vector<Entry>& entries, size_t most) {
    // The sort comes before the cut, so the lowest scores are dropped: of 12 teams the best 10
    // stay, while 4 teams remain 4. Equal scores keep the server's order.
    std::ranges::stable_sort(entries, std::greater(), &Entry::score);
    entries.resize(std::min(entries.size(), most));
}

}  // namespace

Task<> TeamTournamentScreen::OnEnter() {
    _tabs->Show(0);
    // Sets the lists directly, so that they match the first tab at every entry.
    OnTabButtonClick(0);
    co_return;
}

void TeamTournamentScreen::OnTabButtonClick(int index) {
    // Exactly one list is active for index 0 or 1; any other index would hide both.
    _teams->GetNode().SetActive(index == 0);
    _members->GetNode().SetActive(index == 1);
}

void TeamTournamentScreen::ClearBoard() {
    look::Clear(*_teams);
    look::Clear(*_members);
    ShowResult(look::Digits(fmt::format("#{}", kClearedPlace)), {}, look::Shown(kNoReward));
}

void TeamTournamentScreen::RequestBoard() {
    Service<IOnlineService>().GetTeamTournamentBoard(Bind(this, &TeamTournamentScreen::OnSuccess),
                                                     Bind(this, &TeamTournamentScreen::OnGetDataFailed));
}

void TeamTournamentScreen::OnSuccess(TeamTournamentData data) {
    OnBoardArrived(data.isDone, data.isRemove);
    KeepBest(data.teams, kMostTeams);
    KeepBest(data.teamPlayers, kMostMembers);
    ShowTeams(data);
    ShowMembers(data.teamPlayers);
    // Offered whenever the server reports a reward, whether or not the tournament is marked as
    // done.
    if (data.reward > 0) OfferClaim(data.reward);
    if (data.isDone) {
        SetReward(data);
        Service<ITournamentManager>().SetTeamDoneState();
    }
    // An outstanding reward holds the removal back, since the player must still be able to claim
    // it.
    if (data.isRemove && data.reward <= 0) RemoveAndAskLater();
}

void TeamTournamentScreen::ShowTeams(const TeamTournamentData& data) {
    auto& sprites = Service<ISpriteDataBase>();
    for (int index = 0; const TeamTournamentItem& team : data.teams) {
        // While the tournament runs, each place shows what it would earn; once it is done, a team
        // without points shows nothing.
        const int reward = data.isDone && team.score <= 0 ? 0 : data.GetReward(index);
        look::Build(*_teams,
                    TournamentRow({.rank = index + 1,
                                   .badge = sprites.GetBadgeSprite(team.flag),
                                   .name = team.name,
                                   .score = team.score,
                                   .reward = reward > 0 ? sprites.GetRewardSprite(std::min(index, kLastRowRewardSprite))
                                                        : Sprite(),
                                   .rewardAmount = reward,
                                   .isMine = team.id == Service<IPlayerProfile>().TeamId()}));
        ++index;
    }
}

void TeamTournamentScreen::ShowMembers(const std::vector<TournamentPlayerItem>& members) {
    const int64_t playerId = Service<IPlayerProfile>().PlayerId();
    for (int rank = 0; const TournamentPlayerItem& member : members) {
        look::Build(*_members,
                    TournamentRow(
                        {.rank = ++rank, .name = member.name, .score = member.score, .isMine = member.id == playerId}));
    }
}

void TeamTournamentScreen::SetReward(const TeamTournamentData& data) {
    const auto mine = std::ranges::find(data.teams, Service<IPlayerProfile>().TeamId(), &TeamTournamentItem::id);
    // The position in the cut list, or -1 when the player's team is not in it.
    const int index = mine == data.teams.end() ? -1 : static_cast<int>(mine - data.teams.begin());
    // The index is tested before the score is read, because without a match the iterator points
    // past the end. Only the first five places have a picture: seventh place with a reward shows
    // "#7" and the amount alone.
    const bool hasPicture = data.reward > 0 && index >= 0 && index <= kLastResultRewardSprite && mine->score > 0;
    ShowResult(look::Digits(fmt::format("#{}", index + 1)),
               hasPicture ? Service<ISpriteDataBase>().GetRewardSprite(index) : Sprite(),
               data.reward > 0 ? look::Digits(data.reward) : look::Shown(kNoReward));
}

void TeamTournamentScreen::OnClaimSuccess(int rewardCount, const std::string& notice) {
    // With nothing granted the screen closes without a notice and without finishing a claim.
    if (rewardCount <= 0) return void(Close());
    FinishClaim();
    CloseThenNotify(notice);
}

}  // namespace yumbo
