// The search for a team by name, and its results. It checks and paces the input; the Team page asks the server.
#pragma once

#include <span>

#include "engine/core/DateTime.h"
#include "engine/ui/TextField.h"
#include "social/common/RowPool.h"
#include "social/lists/ItemTeams.h"

namespace yumbo {

class SearchTeamElement final : public Component {
public:
    // `onSearch` gets the text as typed.
    void Initialization(Callback<std::string> onSearch) { _onSearch = std::move(onSearch); }

    void Search();
    void Init(std::span<const TeamPrimaryData> items);
    void ClearSearch();
    void ChangeJoinTeam(const Sprite& badge, const std::string& teamName) { ClearSearch(); }

    ui::Button& ButtonSearch() const { return *_buttonSearch; }
    ui::TextField& InputSearchBar() const { return *_inputSearchBar; }
    void SetCircleEnableState(bool isBusy);

private:
    friend void LayOut(SearchTeamElement& element);

    void RefreshHint();

    Ref<ui::Button> _buttonSearch;
    Ref<ui::TextField> _inputSearchBar;
    Ref<Node> _refreshCircle;
    Ref<Node> _hint;
    social::RowPool<ItemTeams> _listItemSearch{"Team"};
    Callback<std::string> _onSearch;
    DateTime _nextSearchTime;
};

}  // namespace yumbo
