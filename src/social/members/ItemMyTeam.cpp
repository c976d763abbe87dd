/*
 * Lays out and fills a member's row, and reports taps by the row's index. The leader's line
 * doubles as state: `IsLeader` reads its visibility, so it must be changed through
 * `SetLeadershipState`.
 */
#include "social/members/ItemMyTeam.h"

namespace yumbo {

void LayOut(ItemMyTeam& row) {
    using namespace look;
    // Wide enough for "Lives given" at a legible size in every language.
    constexpr float kLivesGivenWidth = 184;
    const Element leader = Row(Picture("ui/crown").Size(44), Caption("TeamLeader").FontSize(32));
    const Element name = Column(Label().Into(row._name), leader.Gap(8).Align(Start).Into(row._boostImage));
    const Element line = Row(row._rank.Lay(), name.Gap(0).Align(Start).Grow(),
                             social::Figure("Helps", row._help, kLivesGivenWidth), row._level.Lay());
    BuildOn(row.GetNode(),
            Card(line.Gap(kSmallGap).Height(120).Into(row._line)).OnTap(Bind(row, &ItemMyTeam::OnClickButton)));
}

void ItemMyTeam::Init(const PlayerTeamMemeber& member, int index, int64_t playerId, int64_t leaderId,
                      Callback<int> onClick) {
    _userId = member.playerId;
    _onTeamMemberClick = std::move(onClick);
    SetIndex(index);
    SetPlayerName(member.name);
    UpdateHelpCount(member.helps);
    _level.Show(member.levelIndex, member.leagueIndex);
    SetLeadershipState(member.playerId == leaderId);
    social::MarkRow(GetNode(), member.playerId == playerId);
}

// `Init` uses this too, but the list also calls it alone after a removal. The tap reports this
// number, so it has to match the row's place in the list.
void ItemMyTeam::SetIndex(int index) {
    _index = index;
    _rank.Show(index, /*withMedals=*/false);
}

}  // namespace yumbo
