/*
 * Takes a team name, refuses short or hurried searches, and passes the accepted text to the
 * callback given at initialization. Results come back through `Init` and the busy state through
 * `SetCircleEnableState`. The hint is derived from both: whatever changes the rows or the circle
 * must call `RefreshHint` afterwards.
 */
#include "social/lists/SearchTeamElement.h"

#include "engine/ui/WidgetSystem.h"
#include "framework/utility/StringExtensions.h"
#include "social/common/Prompts.h"
#include "social/common/SocialKit.h"

namespace yumbo {

using namespace social;

namespace {

constexpr size_t kShortestSearch = 3;
constexpr int kLongestSearch = 30;
constexpr double kSecondsBetweenSearches = 6;

}  // namespace

void LayOut(SearchTeamElement& element) {
    using namespace look;
    const FieldOptions field{.placeholder = "SearchTeamName",
                             .limit = kLongestSearch,
                             .first = true,
                             .onSubmit = Bind(element, [&element](const std::string&) { element.Search(); })};
    const Element bar =
        Row(TextField(field).Grow().Into(element._inputSearchBar),
            IconButton(Night, "ui/cross", Bind(element, &SearchTeamElement::ClearSearch)).Named("ClearSearch"),
            IconButton(Primary, "ui/search", Bind(element, &SearchTeamElement::Search))
                .Named("FindTeams")
                .Into(element._buttonSearch));
    const Element results =
        Column(element._listItemSearch.Lay(),
               EmptyState("social/searching", "FindATeam", "FindATeamHint").Hidden(false).Into(element._hint),
               BusyCircle().Into(element._refreshCircle));
    BuildOn(element.GetNode(), Column(bar.Gap(kSmallGap), results.Grow()).Gap(kSmallGap));
}

void SearchTeamElement::Search() {
    // Presses within the pause are ignored without a message. After a search at 10:00:00, the next
    // is accepted from 10:00:06.
    if (DateTime::UtcNow() < _nextSearchTime) return;
    const std::string text = _inputSearchBar->Text();
    // Spaces at the ends do not count, so " ab " has length 2 and is refused. Length is in UTF-16
    // units, in which a character outside the basic plane counts as 2.
    if (StringExtensions::Utf16Length(StringExtensions::Trim(text)) < kShortestSearch) {
        Refuse("youneedatleast3character");
        return Local<ui::WidgetSystem>().Refuse(_inputSearchBar.Get());
    }
    // Set only after the length check, so a refused text does not make the player wait.
    _nextSearchTime = DateTime::UtcNow().AddSeconds(kSecondsBetweenSearches);
    _onSearch(text);
    _listItemSearch.HideAll();
    RefreshHint();
}

void SearchTeamElement::Init(std::span<const TeamPrimaryData> items) {
    // Nothing needs clearing for an empty answer: `Search` has already hidden the former rows.
    if (items.empty()) return;
    _listItemSearch.Show(items.size(), [&](ItemTeams& row, int i) { row.TeamItem(items[i]); });
    RefreshHint();
}

// The pause between searches is left running, so clearing the field does not allow an earlier
// search.
void SearchTeamElement::ClearSearch() {
    _inputSearchBar->SetText("");
    _listItemSearch.HideAll();
    RefreshHint();
}

void SearchTeamElement::SetCircleEnableState(bool isBusy) {
    _refreshCircle->SetActive(isBusy);
    RefreshHint();
}

void SearchTeamElement::RefreshHint() {
    const auto& rows = _listItemSearch.Rows();
    // Rows are hidden rather than removed, so a filled pool does not prove that there are results;
    // the first row's visibility does.
    const bool hasResults = !rows.empty() && rows.front()->GetNode().ActiveSelf();
    _hint->SetActive(!hasResults && !_refreshCircle->ActiveSelf());
}

}  // namespace yumbo
