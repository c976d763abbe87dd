// The menu's lives page: one row for each stored life, which the player takes when needed. With nothing stored it
// invites the player into a team, or a member to ask the team for lives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "menu/api/MenuSlots.h"
#include "menu/lives/LivesPoller.h"

namespace yumbo {

class LivesMainMenuScreen final : public Component, public IMenuSlotContent {
public:
    static constexpr int kUnlockLevel = 20;

    void Initialization() override;
    // Rebuilds the page as a team member sees it.
    void SetHasTeamState();

private:
    friend void LayOut(LivesMainMenuScreen& page);

    enum class View { Invitation, NoLives, Storage };

    struct Row {
        Ref<Node> node;
        std::string liveId;  // of a team mate's gift; other lives are only counted
    };

    void InitialExtraLiveState();
    void RefreshLives();
    void OnQuitTeam(int64_t playerId, const std::string& playerName);
    void OnMoveToLiveTab(int tabIndex);
    void OnJoinTeamClick();
    void OnAskForLives();
    void OnConsumeClick(int index);

    void Show(View view);
    // Shows the view that suits the storage, and tells the footer how many lives it holds.
    void ShowStorageState();

    void LoadingExtraLive();
    void AddNewRecivedExtraLives(const std::vector<ExtraLiveData>& lives);
    Node& AddRow(const ExtraLiveData& life, ExtraHeartType heartType);
    void AddItemEffect(Node& row);
    void RemoveItemEffect(int index);
    void ClearRows();
    void ReturnToPool(Node& row);

    Ref<Node> _firstDeactivePage;  // for a player who has never had a team
    Ref<Node> _deactivePage;
    Ref<Node> _liveStoragePage;
    Ref<Node> _noLivePage;
    Ref<ui::ScrollView> _scroll;
    std::vector<Ref<Node>> _extraLivePool;
    std::vector<Row> _extraLiveItems;  // in the order shown
    LivesPoller _poller;
    int _tabCach = 0;
};

}  // namespace yumbo
