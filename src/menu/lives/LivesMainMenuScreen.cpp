/*
 * Shows the stored lives as rows, gives the player a heart for a tapped one, and keeps the page in
 * step with the profile. The poller reports back in two ways: a full fetch rebuilds all rows
 * through LoadingExtraLive, while newly received gifts are appended. ShowStorageState then picks
 * the view and broadcasts the count. Rows are reused, moving between _extraLiveItems and
 * _extraLivePool. A row's place in _extraLiveItems is also the index it was given for its taps, so
 * the two must change together.
 */
#include "menu/lives/LivesMainMenuScreen.h"

#include <algorithm>

#include "board/api/IInputManager.h"
#include "engine/anim/Tween.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IHeartManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "menu/api/IMainMenuScroll.h"
#include "menu/dialogs/Notify.h"
#include "player/api/IPlayerProfile.h"
#include "social/api/ILifeRow.h"

namespace yumbo {
namespace {

// Only the number made in advance; AddRow makes another row when the pool is empty.
constexpr int kPooledRows = 7;
constexpr int64_t kNeverInTeam = -1;
constexpr float kRowScaleSeconds = 0.3f;
// The shrinking starts at 0.5 and takes 0.3 seconds, so it is over at 0.8, before the row goes
// back to the pool at 0.87.
constexpr float kTakenRowShrinksAt = 0.5f;
constexpr float kTakenRowLeavesAt = 0.87f;

IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

}  // namespace

void LivesMainMenuScreen::Initialization() {
    using Self = LivesMainMenuScreen;
    Inputs().ListenToInput(EInputEvent::OnLiveItemClick, Bind(this, &Self::OnConsumeClick));
    auto& pager = Service<IMainMenuScroll>();
    // A tab can be reached by dragging or by a call, so both are listened to; OnMoveToLiveTab
    // ignores a repeat of the same tab.
    pager.OnDragEnd.Add(Bind(this, &Self::OnMoveToLiveTab));
    pager.OnMoveToContentCalled.Add(Bind(this, &Self::OnMoveToLiveTab));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &Self::RefreshLives));
    Events().ListenToEvent(ETypeEvent::OnJoinToPublicTeam, Bind(this, &Self::InitialExtraLiveState));
    Events().ListenToEvent(ETypeEvent::OnUserKicked, Bind(this, &Self::OnQuitTeam));
    Events().ListenToEvent(ETypeEvent::OnUserLeave, Bind(this, &Self::OnQuitTeam));
    Events().ListenToEvent(ETypeEvent::OnHeartCollectFromChestOrDailyRewards, Bind(this, &Self::LoadingExtraLive));
    _poller.Initialization(Bind(this, &Self::LoadingExtraLive), Bind(this, &Self::AddNewRecivedExtraLives));

    for (int i = 0; i < kPooledRows; ++i) ReturnToPool(MakeLifeRow(_scroll->Content().GetNode()));
    Service<IMainMenuManagement>().AdjustAspect(GetNode());
    // By then the footer listens for the count.
    Tasks().DoNextFrame(Bind(this, &Self::InitialExtraLiveState));
}

// Below the unlock level neither rows nor requests are started. Above it, what the profile already
// holds is shown first; then a poll for news is enough if there are lives, while an empty storage
// calls for a full fetch.
void LivesMainMenuScreen::InitialExtraLiveState() {
    if (Profile().GetCurrentLevel() < kUnlockLevel) return Show(View::Invitation);
    LoadingExtraLive();
    if (Profile().AllLiveCounts() > 0) {
        _poller.SyncLives();
    } else {
        _poller.RetriveAllLives();
    }
}

void LivesMainMenuScreen::SetHasTeamState() {
    LoadingExtraLive();
    // LoadingExtraLive goes by the profile's IsTeamMember; this shows the member's page even where
    // the profile does not report a team.
    if (_extraLiveItems.empty()) Show(View::NoLives);
}

void LivesMainMenuScreen::RefreshLives() {
    Profile().ClearLiveStorage();
    // The reset must come before InitialExtraLiveState, or it would cancel the timer and clear the
    // busy flag that call had just set.
    _poller.Reset();
    ClearRows();
    InitialExtraLiveState();
}

void LivesMainMenuScreen::OnQuitTeam(int64_t playerId, const std::string&) {
    // The event also comes for other players, whose leaving changes nothing here. After the
    // player's own exit, lives already stored stay on show.
    if (playerId != Profile().PlayerId()) return;
    _poller.Reset();
    Show(Profile().AllLiveCounts() > 0 ? View::Storage : View::Invitation);
}

void LivesMainMenuScreen::OnMoveToLiveTab(int tabIndex) {
    // Stores the new tab and compares the old one in a single step, so a second report of the same
    // tab stops here.
    if (std::exchange(_tabCach, tabIndex) == tabIndex) return;
    if (tabIndex != static_cast<int>(EMainMenuPanelTypes::Live)) return;
    // Founding a team, or being accepted into one, is not announced to this page.
    if (_extraLiveItems.empty() && Profile().IsTeamMember()) Show(View::NoLives);
    _poller.SyncNowIfIdle();
}

void LivesMainMenuScreen::OnJoinTeamClick() {
    Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Team));
}

void LivesMainMenuScreen::OnAskForLives() {
    OnJoinTeamClick();
    Events().BroadcastEvent(ETypeEvent::OnAskForLives, EMainMenuPanelTypes::Live);
}

void LivesMainMenuScreen::OnConsumeClick(int index) {
    // The reference points into _extraLiveItems, so it must not be used once LoadingExtraLive or
    // RemoveItemEffect has changed that list.
    const Row& row = _extraLiveItems.at(static_cast<size_t>(index));
    auto& view = row.node->Require<ILifeRow>();
    IPlayerProfile& profile = Profile();
    // With full hearts the life stays in storage, and its row is made ready for another tap.
    if (static_cast<int>(profile.HeartCount()) >= Service<IHeartManager>().MaxHeartCount()) {
        Notify("LiveFull", MessagePopUpPlace::Up);
        return view.SetInteractable();
    }

    // A gift is looked up by its id, since its place among the rows need not be its place in the
    // profile. If it is no longer there, the rows are rebuilt and no heart is given. Other lives
    // are interchangeable, so their type is enough.
    if (view.HeartType() == ExtraHeartType::TeammateHeart) {
        const auto gifts = profile.LiveItems();
        const auto gift = std::ranges::find(gifts, row.liveId, &ExtraLiveData::liveId);
        if (gift == gifts.end()) return LoadingExtraLive();
        profile.RemoveExtraLive(static_cast<int>(gift - gifts.begin()));
    } else {
        profile.RemoveExtraHeart(view.HeartType());
    }
    profile.AddHeart(1);
    ReportCurrency("Life", 1, "Loot", "LifeStorage");
    RemoveItemEffect(index);
    ShowStorageState();
}

// Exactly one of the four pages is active afterwards: Invitation is split by whether the team id
// is kNeverInTeam.
void LivesMainMenuScreen::Show(View view) {
    const bool isNewToTeams = Profile().TeamId() == kNeverInTeam;
    _firstDeactivePage->SetActive(view == View::Invitation && isNewToTeams);
    _deactivePage->SetActive(view == View::Invitation && !isNewToTeams);
    _noLivePage->SetActive(view == View::NoLives);
    _liveStoragePage->SetActive(view == View::Storage);
}

void LivesMainMenuScreen::ShowStorageState() {
    const int stored = Profile().AllLiveCounts();
    // Stored lives come before membership, so a player without a team can still reach them.
    Show(stored > 0 ? View::Storage : Profile().IsTeamMember() ? View::NoLives : View::Invitation);
    Events().BroadcastEvent(ETypeEvent::OnUpdateExtraLive, stored);
}

void LivesMainMenuScreen::LoadingExtraLive() {
    ClearRows();
    const IPlayerProfile& profile = Profile();
    for (const ExtraLiveData& gift : profile.LiveItems()) AddRow(gift, ExtraHeartType::TeammateHeart);
    // These hearts exist only as counts, so each becomes a row with its source in place of a
    // sender. One gift and two level chest hearts give rows 0, 1 and 2, the gift first.
    const auto addRows = [this](uint32_t count, const char* source, ExtraHeartType heartType) {
        for (uint32_t i = 0; i < count; ++i) AddRow({.senderName = source}, heartType);
    };
    addRows(profile.LevelChestHeartCount(), "RewardChest", ExtraHeartType::LevelChestHeart);
    addRows(profile.StarChestHeartCount(), "StarChest", ExtraHeartType::StarChestHeart);
    addRows(profile.DailyRewardHeartCount(), "DailyReward", ExtraHeartType::DailyRewardHeart);
    ShowStorageState();
}

void LivesMainMenuScreen::AddNewRecivedExtraLives(const std::vector<ExtraLiveData>& lives) {
    // The count is read from the profile, not from the list passed in; the storage page is brought
    // up before the new rows grow into it.
    ShowStorageState();
    for (const ExtraLiveData& gift : lives) AddItemEffect(AddRow(gift, ExtraHeartType::TeammateHeart));
}

Node& LivesMainMenuScreen::AddRow(const ExtraLiveData& life, ExtraHeartType heartType) {
    if (_extraLivePool.empty()) ReturnToPool(MakeLifeRow(_scroll->Content().GetNode()));
    Node& row = *_extraLivePool.back();
    _extraLivePool.pop_back();

    // The index is the list's size before the row is added: with three rows shown, the new one
    // gets 3. Hence this comes before push_back.
    row.Require<ILifeRow>().LiveItem(static_cast<int>(_extraLiveItems.size()), life.senderId, life.senderName,
                                     heartType);
    // A pooled row keeps its old place among its siblings and may have been shrunk to 0 by
    // RemoveItemEffect, so both are set anew.
    row.SetAsLastSibling();
    row.SetLocalScale(1);
    row.SetActive(true);
    _extraLiveItems.push_back({row, life.liveId});
    return row;
}

void LivesMainMenuScreen::AddItemEffect(Node& row) {
    row.SetLocalScale(0);
    Tween::Scale(row, 1, kRowScaleSeconds).SetEase(Ease::Linear);
    Tween::Value(1, 0, kRowScaleSeconds, Bind(_scroll, &ui::ScrollView::SetVerticalNormalizedPosition))
        .SetEase(Ease::Linear);
}

void LivesMainMenuScreen::RemoveItemEffect(int index) {
    // Copied, because the erase below destroys the entry that holds it.
    const Ref<Node> row = _extraLiveItems[static_cast<size_t>(index)].node;
    _extraLiveItems.erase(_extraLiveItems.begin() + index);
    int position = 0;
    // The rest are renumbered at once, so that taps during the shrinking reach the right life:
    // when row 1 of four is taken, rows 2 and 3 become 1 and 2. The taken row joins the pool only
    // after its animation, so AddRow cannot reuse it while it shrinks.
    for (const Row& other : _extraLiveItems) other.node->Require<ILifeRow>().SetIndex(position++);

    Tween::Sequence()
        .Insert(kTakenRowShrinksAt, Tween::Scale(*row, 0, kRowScaleSeconds).SetEase(Ease::Linear))
        .InsertCallback(kTakenRowLeavesAt, Bind(this, [this, row] {
                            ReturnToPool(*row);
                            _scroll->SetVerticalNormalizedPosition(0);
                        }));
}

void LivesMainMenuScreen::ClearRows() {
    for (const Row& row : std::exchange(_extraLiveItems, {})) ReturnToPool(*row.node);
    // LoadingExtraLive follows this with the real count, through ShowStorageState.
    Events().BroadcastEvent(ETypeEvent::OnUpdateExtraLive, 0);
}

void LivesMainMenuScreen::ReturnToPool(Node& row) {
    row.SetActive(false);
    _extraLivePool.emplace_back(row);
}

}  // namespace yumbo
