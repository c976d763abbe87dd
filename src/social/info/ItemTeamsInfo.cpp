/*
 * Shows a team member as a row: place, name, then level figures.
 */
#include "social/info/ItemTeamsInfo.h"

namespace yumbo {

void LayOut(ItemTeamsInfo& row) {
    using namespace look;
    BuildOn(row.GetNode(), Card(Row(row._rank.Lay(), Label().Align(Start).Grow().Into(row._name), row._level.Lay())));
}

void ItemTeamsInfo::Init(int index, const PlayerTeamMemeber& member) {
    // Indexes 0 to 2 bring medals, later ones a number.
    _rank.Show(index);
    _name->Set(social::NameOf(member.name));
    _level.Show(member.levelIndex, member.leagueIndex);
}

}  // namespace yumbo
