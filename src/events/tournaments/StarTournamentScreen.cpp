/*
 * Shows the star tournament's ranking with the player's own row, a pinned copy of it and the
 * result or claim panel. The server's answer is sorted, cut and built row by row, which also
 * records the scores and the player's index. After a won level those records serve to raise the
 * stored rank without asking the server.
 */
#include "events/tournaments/StarTournamentScreen.h"

#include <algorithm>

#include "board/api/IScoreManager.h"
#include "engine/core/Saturating.h"
#include "engine/ui/ScrollView.h"
#include "events/api/ITournamentManager.h"
#include "events/tournaments/TournamentClaims.h"
#include "events/tournaments/TournamentRow.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"
#include "menu/api/IMainMenuHome.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "presentation/api/EPowerUpType.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {
namespace {

constexpr size_t kMostRows = 55;
constexpr size_t kFewestRowsForRewards = 10;
constexpr int kLastRewardSprite = 4;
constexpr const char* kNoReward = "- - -";

Sprite RewardPicture(ERewardType kind, int rank) {
    auto& sprites = Service<ISpriteDataBase>();
    // Ranks 1 to 5 get sprites 0 to 4, and every later rank shares sprite 4.
    if (kind == ERewardType::Coin) return sprites.GetRewardSprite(std::min(rank - 1, kLastRewardSprite));
    if (const auto powerUp = PowerUpOf(kind)) return sprites.GetPowerUpSprite(*powerUp);
    if (kind != ERewardType::None) Log::Warning("Reward Not Handled!");
    return {};
}

}  // namespace

void StarTournamentScreen::Initialization() {
    _topPlayers->OnValueChanged().Add(Bind(this, [this](Vec2) { OnTopPlayersScroll(); }));
    Events().ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &StarTournamentScreen::WinGameplay));
}

void StarTournamentScreen::ClearBoard() {
    look::Clear(*_topPlayers);
    look::Clear(*_myElement);
    // The row has just been cleared with the list, so the reference must go too. The scores and
    // the index are kept, because WinGameplay still needs them.
    _myRow = nullptr;
    _description->Set("StarTournamentDescription");
    const int rank = Service<IPlayerProfile>().StarTournamentRate();
    ShowResult(rank > 0 ? look::Digits(rank) : look::Shown("-"), {}, look::Shown(kNoReward));
}

void StarTournamentScreen::RequestBoard() {
    Service<IOnlineService>().GetStarTournamentBoard(Bind(this, &StarTournamentScreen::OnGetDataSuccess),
                                                     Bind(this, &StarTournamentScreen::OnGetDataFailed));
}

void StarTournamentScreen::OnGetDataSuccess(StarTournamentData data) {
    // A removal counts only once the tournament is done.
    OnBoardArrived(data.isDone, data.isDone && data.isRemove);
    std::ranges::stable_sort(data.items, std::greater(), &StarTournamentPlayerData::score);
    const size_t count = std::min(data.items.size(), kMostRows);
    // With 9 players all rewards are dropped and the description says so; with 10 they stand.
    if (count < kFewestRowsForRewards) {
        data.rewards.clear();
        _description->Set("StarTournamentLowPlayer");
    }
    // Gives each shown row a reward, 0 where the server sent none, so that the indexing below
    // stays in range.
    data.rewards.resize(count);

    // Both must be emptied before the loop, since SetPlayerItem appends to the scores and sets the
    // index only for the player's own row.
    _myElementIndex.reset();
    _playersScore.clear();
    for (size_t index = 0; index < count; ++index) SetPlayerItem(index, data.items[index], data.rewards[index]);
    _topPlayers->SetVerticalNormalizedPosition(1);
    Service<IMainMenuHome>().UpdateIcon(false);

    if (data.isDone) {
        // A player who is not among the rows gets rank 0 and reward 0.
        _myElementIndex
            ? SetRewardPanel(static_cast<int>(*_myElementIndex) + 1, data.rewards[*_myElementIndex], data.isClaim)
            : SetRewardPanel(0, 0, data.isClaim);
        // The board is removed only when the claim has been made; until then the player can still
        // collect.
        if (data.isRemove && data.isClaim) RemoveAndAskLater();
    }
    // Needed even without a scroll, because new rows and the claim section both affect the pinned
    // copy.
    OnTopPlayersScroll();
}

void StarTournamentScreen::SetPlayerItem(size_t index, const StarTournamentPlayerData& player, int reward) {
    auto& profile = Service<IPlayerProfile>();
    const int rank = static_cast<int>(index) + 1;
    const bool isMine = player.id == profile.PlayerId();
    const look::Element row = TournamentRow(
        {.rank = rank,
         .badge = player.flagId >= 0 ? Service<ISpriteDataBase>().GetBadgeSprite(player.flagId) : Sprite(),
         .name = player.name,
         .teamName = player.teamName,
         .score = player.score,
         .reward = RewardPicture(StarTournamentData::GetInputReward(reward), rank),
         .rewardAmount = StarTournamentData::GetInputRewardAmount(reward),
         .isMine = isMine});
    // Pushed for every player, so that a position in the scores equals the row's index.
    _playersScore.push_back(player.score);
    Node& node = look::Build(*_topPlayers, row);
    if (!isMine) return;
    _myRow = node;
    _myElementIndex = index;
    profile.SetStarTournamentRate(rank);
    // The same element is built a second time, as the copy pinned at the foot.
    look::Build(*_myElement, row);
}

void StarTournamentScreen::SetRewardPanel(int myRank, int reward, bool isClaim) {
    const ERewardType kind = StarTournamentData::GetInputReward(reward);
    const Sprite picture = RewardPicture(kind, myRank);
    // An amount of 3 reads "3" for coins and "x3" for other kinds.
    const std::string amount =
        fmt::format("{}{}", kind == ERewardType::Coin ? "" : "x", StarTournamentData::GetInputRewardAmount(reward));
    ShowResult(look::Digits(myRank), picture, picture ? look::Digits(amount) : look::Shown(kNoReward));
    if (kind != ERewardType::None && !isClaim) OfferClaim(reward);
}

// The copy only fades, so that it keeps the place against which the row is measured.
void StarTournamentScreen::OnTopPlayersScroll() {
    if (!_myRow) return;
    // World y grows upwards, so a smaller value means that the row lies below its copy.
    const bool isBelow = ui::RectOf(*_myRow).WorldCenter().y < ui::RectOf(*_myElement).WorldCenter().y;
    _myElement->SetOpacity(isBelow && !_claimSection->ActiveSelf() ? 1 : 0);
}

void StarTournamentScreen::WinGameplay(int, uint32_t) {
    // Index 0 covers both a player without a row and one already in first place; neither has a
    // rank to gain.
    if (_myElementIndex.value_or(0) == 0 || Service<ITournamentManager>().StarTourState() != ETournamentState::Running)
        return;
    int& score = _playersScore[*_myElementIndex];
    // The server's answer may hold any score.
    score = SaturatingAdd(score, Service<IScoreManager>().StarCount());
    auto& profile = Service<IPlayerProfile>();
    // Starts from the stored rank, which earlier wins may have raised above the row's index, and
    // is held within the scores. With scores 90, 70, 50 and the player third, 25 stars make 75:
    // that beats 70 but not 90, so the rank becomes 2. A tie does not move it.
    int rank = std::min(profile.StarTournamentRate(), static_cast<int>(_playersScore.size()));
    while (rank >= 2 && score > _playersScore[static_cast<size_t>(rank - 2)]) --rank;
    profile.SetStarTournamentRate(rank);
}

void StarTournamentScreen::OnClaimSuccess(int reward, const std::string& notice) {
    if (reward == 0) return;
    FinishClaim();
    CloseThenNotify(notice);
}

}  // namespace yumbo
