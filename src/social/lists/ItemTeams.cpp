/*
 * Turns one row layout into either a team or a life and routes its button accordingly. Both fill
 * methods start with `SetKind`, whose flag `OnClick` later reads to choose the event. The row does
 * not join a team or spend a life itself: it broadcasts the input and leaves the work to
 * listeners.
 */
#include "social/lists/ItemTeams.h"

#include "board/api/IInputManager.h"
#include "social/common/RowPool.h"
#include "social/common/SocialKit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

// Names the source of a heart that no player sent. Types without a case of their own are shown as
// the daily reward.
const char* SourceKey(ExtraHeartType type) {
    switch (type) {
        case ExtraHeartType::LevelChestHeart: return "RewardChest";
        case ExtraHeartType::StarChestHeart: return "StarChest";
        default: return "DailyReward";
    }
}

}  // namespace

void LayOut(ItemTeams& row) {
    using namespace look;
    const Element detail = Row(Caption("Member").Into(row._memberHelp), Caption().Into(row._member));
    // The one button element fills two members: `_button` to enable or disable it,
    // `_textButtonItem` to change its words.
    BuildOn(row.GetNode(),
            Card(Row(Picture().Size(kRowBadgeSize).Into(row._spriteTeam),
                     Column(Label().Into(row._name), detail.Gap(kSmallGap).Align(Start)).Gap(0).Align(Start).Grow(),
                     SmallButton(Primary, "Join", Bind(row, &ItemTeams::OnClick))
                         .Width(250)
                         .Into(row._button)
                         .Into(row._textButtonItem))));
}

Node& MakeLifeRow(Node& parent) { return MakeRow<ItemTeams>(parent, "Life").GetNode(); }

void ItemTeams::TeamItem(const TeamPrimaryData& team) {
    SetKind(false);
    _teamData = team;
    _name->Set(NameOf(team.teamName));
    _member->Set(look::Digits(team.teamMemberCount));
    _spriteTeam->SetSprite(BadgeSprite(team.teamFlagId));
}

void ItemTeams::LiveItem(int index, int64_t senderId, const std::string& senderName, ExtraHeartType heartType) {
    SetKind(true);
    _index = index;
    _heartType = heartType;
    // A positive id means that a player sent the heart. With 0 or less, the row names the heart's
    // source instead and calls it free.
    const bool isGift = senderId > 0;
    _name->Set(isGift ? NameOf(senderName) : SourceKey(heartType));
    _member->Set(isGift ? "HeSendHeartForYou" : "FreeHeart");
    _spriteTeam->SetSprite("ui/heart");
}

void ItemTeams::SetKind(bool isLiveItem) {
    const char* action = isLiveItem ? "Get" : "Join";
    _isLiveItem = isLiveItem;
    _memberHelp->SetActive(!isLiveItem);
    _textButtonItem->Set(action);
    // The node's name follows the action, so the same button is found as "Get" on a life and
    // "Join" on a team.
    _button->GetNode().SetName(action);
    // A reused row may still carry the disabled button that `OnClick` left behind.
    SetInteractable();
}

void ItemTeams::OnClick() {
    if (!_isLiveItem) return Inputs().BroadcastInput(EInputEvent::OnTeamInfoClick, _teamData);
    // Disabled before the broadcast, so a second tap cannot send the same life again. It stays off
    // until `SetInteractable` is called or the row is refilled.
    _button->SetInteractable(false);
    // A copy, since the listener renumbers the rows.
    Inputs().BroadcastInput(EInputEvent::OnLiveItemClick, int{_index});
}

}  // namespace yumbo
