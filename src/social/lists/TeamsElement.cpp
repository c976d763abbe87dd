/*
 * Switches one column between suggested teams, an empty message, a no-connection panel and a busy
 * circle. Both `Init` and `ShowEmpty` begin with `Clear`, then turn on the one part they need.
 */
#include "social/lists/TeamsElement.h"

#include "social/common/SocialKit.h"

namespace yumbo {

using namespace social;

void LayOut(TeamsElement& element) {
    using namespace look;
    BuildOn(element.GetNode(),
            Column(element._listItemTeams.Lay(),
                   EmptyState("social/searching", "NoTeamsYet", "NoTeamsYetHint").Into(element._noTeamsText),
                   NoConnectionState().Into(element._noInternet), BusyCircle().Into(element._refreshCircle)));
}

void TeamsElement::Init(std::span<const TeamPrimaryData> items) {
    // Must come before `Show`, because clearing also hides the rows.
    Clear();
    _listItemTeams.Show(items.size(), [&](ItemTeams& row, int i) { row.TeamItem(items[i]); });
}

void TeamsElement::ShowEmpty(bool noConnetion) {
    Clear();
    (noConnetion ? _noInternet : _noTeamsText)->SetActive(true);
}

void TeamsElement::SetCircleEnableState(bool isBusy) {
    _refreshCircle->SetActive(isBusy);
    _noTeamsText->SetActive(false);
    _noInternet->SetActive(false);
    // Starting to load keeps the present rows; ending it hides them.
    if (!isBusy) _listItemTeams.HideAll();
}

}  // namespace yumbo
