/*
 * Lays out the rows of both boards and fills them from records. A row is laid out first and filled
 * afterwards, and it can be filled again with another record, so each fill sets every part,
 * including those that a former entry had hidden.
 */
#include "social/leaderboard/LeaderBoardRows.h"

#include "social/common/SocialServices.h"

namespace yumbo {

using namespace look;
using namespace social;

void LayOut(ItemPlayersLeaderBoard& row) {
    const Element names = Column(Label().Into(row._name), Caption().FontSize(34).Into(row._familyName));
    BuildOn(row.GetNode(), Card(Row(row._rank.Lay(), Picture().Size(kRowBadgeSize).Into(row._spritePlayer),
                                    names.Gap(0).Align(Start).Grow(), row._level.Lay())));
}

void ItemPlayersLeaderBoard::Init(int index, const PlayerLeaderboard& entry, bool isPlayer) {
    _rank.Show(index);
    SetNameAndFlag(entry.playerName, entry.flageId);
    _familyName->Set(NameOf(entry.teamName));
    // Set both ways, since a reused row may have hidden the line for an earlier player without a
    // team.
    _familyName->GetNode().SetActive(!entry.teamName.empty());
    _level.Show(entry.levelIndex, entry.leagueIndex);
    MarkRow(GetNode(), isPlayer);
}

// Separate from `Init` so that a renamed player's row can be corrected without touching its rank,
// level or mark.
void ItemPlayersLeaderBoard::SetNameAndFlag(const std::string& name, int flagId) {
    _name->Set(NameOf(name));
    _spritePlayer->SetSprite(BadgeSprite(flagId));
}

void LayOut(ItemTeamsLeaderBoard& row) {
    const Element line = Row(row._rank.Lay(), Picture().Size(kRowBadgeSize).Into(row._spritePlayer),
                             Label().Align(Start).Grow().Into(row._name), Figure("TeamScore", row._scoreCount, 170));
    // The callback and team id are read at the tap, not at layout, when `SetUp` has not yet
    // provided them. A refilled row therefore reports its present team and position.
    BuildOn(row.GetNode(),
            Card(line).OnTap(Bind(row, [&row] { row._onClick(row._teamId, row.GetNode().Position()); })));
}

void ItemTeamsLeaderBoard::SetUp(int index, const TeamLeaderboard& entry, bool isOwner,
                                 Callback<int64_t, Vec2> onClick) {
    _teamId = entry.id;
    _onClick = std::move(onClick);
    _rank.Show(index);
    _spritePlayer->SetSprite(BadgeSprite(entry.flageId));
    _name->Set(NameOf(entry.name));
    _scoreCount->Set(Digits(entry.value));
    SetIsMyTeam(isOwner);
}

}  // namespace yumbo
