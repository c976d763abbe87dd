/*
 * Shows the player's team from the team service and lets its leader remove a member. Rows are kept
 * and reused: `FillRows` adds missing ones, fills them in member order and hides the surplus. A
 * single kick button moves into the tapped member's row, with `_selectedMemberId` naming its
 * target. `HideKickPopup` must bring it back to this element before that row is reused or
 * destroyed.
 */
#include "social/members/MyTeamElement.h"

#include "engine/anim/Tween.h"
#include "framework/events/IEventManager.h"
#include "framework/utility/StringExtensions.h"
#include "look/Motions.h"
#include "social/common/Prompts.h"
#include "social/common/RowPool.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

constexpr float kEffectSeconds = 0.3f;
constexpr float kRemovalDelay = 0.5f;
// Later than the end of the shrinking, which starts at 0.5 s and takes 0.3 s, so the row is
// destroyed after 0.8 s, once it is no longer visible.
constexpr float kRemovalSeconds = 0.87f;

}  // namespace

void LayOut(MyTeamElement& element) {
    using namespace look;
    const Element info = SmallButton(Secondary, "TeamDetails").Into(element._buttonInfo);
    const Element kick = SmallButton(Danger, "Kick", Bind(element, &MyTeamElement::OnShowMessageKick));
    BuildOn(element.GetNode(),
            Column(TeamBanner(element._badgeMyTeam, element._nameTeam, "ui/person", element._textMember, info),
                   ScrollList().Into(element._scroll),
                   kick.MinSize(230, 0).MaxWidth(320).With<Appear>().Into(element._popupKick).Hidden(),
                   BusyCircle().Into(element._refreshCircle))
                .Gap(kSmallGap));
}

void MyTeamElement::Initialization(Callback<> onShowInfo, Callback<int64_t> onKick) {
    _buttonInfo->SetOnClick(onShowInfo);
    _onKick = std::move(onKick);
    // Keeps the banner's name current; `Init` sets the badge and the rows but not the name.
    Events().ListenToEvent(ETypeEvent::OnTeamInfoChanged, Bind(this, &MyTeamElement::TeamNameUpdate));
}

void MyTeamElement::Init() {
    HideKickPopup();
    _badgeMyTeam->SetSprite(BadgeSprite(Team().TeamFlagId()));
    FillRows();
    // Comes after `FillRows`, since it looks for the player among the rows just filled. If the
    // player is not listed, the scroll position is left as it is.
    if (!RowOf(Player().PlayerId())) return Log::Warning("I Am Not This team");
    _scroll->SetVerticalNormalizedPosition(0);
}

void MyTeamElement::ResetTeamElementContent() {
    HideKickPopup();
    for (const auto& row : _teamMembers) row->GetNode().SetActive(false);
}

void MyTeamElement::RefreshMembersItem() {
    // Skipped while the kick button is out: a refill could put another member into the row where
    // it stands.
    if (!_popupKick->ActiveSelf()) FillRows();
}

void MyTeamElement::FillRows() {
    const std::vector<PlayerTeamMemeber>& players = Team().TeamMembers();
    while (_teamMembers.size() < players.size()) CreatListItems();
    // Rows beyond the member count are hidden, not removed. With 12 rows and 10 members, rows 10
    // and 11 are switched off and wait for reuse.
    for (size_t i = 0; i < _teamMembers.size(); ++i) {
        _teamMembers[i]->GetNode().SetActive(i < players.size());
        if (i >= players.size()) continue;
        _teamMembers[i]->Init(players[i], static_cast<int>(i), Player().PlayerId(), Team().TeamLeaderId(),
                              Bind(this, &MyTeamElement::ClickTeamMember));
    }
    ChangeMembeCount(Team().TeamMemberCount(), kMaxTeamMembers);
}

// A new row grows in while the list slides from its top to its end, where the newest member stands.
void MyTeamElement::CreatListItems() {
    auto& row = MakeRow<ItemMyTeam>(_scroll->Content().GetNode(), "Member");
    _teamMembers.emplace_back(row);
    _scroll->SetVerticalNormalizedPosition(1);
    // Starts at nothing, as the tween below brings the row to full size in the same 0.3 s as the
    // slide.
    row.GetNode().SetLocalScale(0);
    const auto slide = [this](float position) { _scroll->SetVerticalNormalizedPosition(position); };
    Tween::Sequence()
        .Insert(0, Tween::Value(1, 0, kEffectSeconds, Bind(this, slide)).SetEase(Ease::Linear))
        .Insert(0, Tween::Scale(row.GetNode(), 1, kEffectSeconds).SetEase(Ease::Linear));
}

ItemMyTeam* MyTeamElement::RowOf(int64_t memberId) const {
    for (const auto& row : _teamMembers) {
        // A hidden row still holds the id of the member it last showed, so without the visibility
        // test someone who has left could be found.
        if (row->GetNode().ActiveSelf() && row->PlayerId() == memberId) return row.Get();
    }
    return nullptr;
}

void MyTeamElement::RemoveMemberItem(int64_t memberId) {
    // Looked up before the erase, while the row is still in the list. If there is none, the
    // pointer is null and nothing is erased, but the remaining rows are still renumbered and the
    // leader's mark is refreshed.
    ItemMyTeam* leaving = RowOf(memberId);
    std::erase_if(_teamMembers, [leaving](const auto& row) { return row.Get() == leaving; });
    for (int index = 0; const auto& row : _teamMembers) {
        row->SetIndex(index++);
        row->SetLeadershipState(row->PlayerId() == Team().TeamLeaderId());
    }
    if (!leaving) return;

    // The kick button may stand inside the leaving row and would be destroyed with it.
    if (memberId == _selectedMemberId) HideKickPopup();
    Node& node = leaving->GetNode();
    // The leaving row keeps its old index, which now belongs to the next member or to none, so it
    // must not take taps while it shrinks.
    ui::RectOf(node).SetIgnoresPointer(true);
    node.SetLocalScale(1);
    // The refill waits for the animation and runs only if the player still has a team by then.
    const auto finish = [this, &node] {
        node.SetActive(false);
        Destroy(node);
        if (Player().IsTeamMember()) Init();
    };
    Tween::Sequence()
        .Insert(kRemovalDelay, Tween::Scale(node, 0, kEffectSeconds).SetEase(Ease::Linear))
        .InsertCallback(kRemovalSeconds, Bind(node, finish));
}

void MyTeamElement::UpdatePlayerName(int64_t playerId, const std::string& name) {
    if (ItemMyTeam* row = RowOf(playerId)) row->SetPlayerName(name);
}

void MyTeamElement::UpdateMemberHelpCount(int64_t donatorPlayer, int amount) {
    if (ItemMyTeam* row = RowOf(donatorPlayer)) row->UpdateHelpCount(amount);
}

void MyTeamElement::ResetMembersHelp() {
    for (const auto& row : _teamMembers) row->UpdateHelpCount(0);
}

void MyTeamElement::ResetMembersLeagueScore() {
    for (const auto& row : _teamMembers) row->RemoveLeagueScore();
}

void MyTeamElement::ChangeJoinTeam(const Sprite& badge, const std::string& teamName) {
    _badgeMyTeam->SetSprite(badge);
    _nameTeam->Set(NameOf(teamName));
}

void MyTeamElement::ChangeMembeCount(int count, int maxcount) {
    _textMember->Set(look::Digits(fmt::format("{} / {}", count, maxcount)));
}

void MyTeamElement::TeamNameUpdate(const NewTeamInfo& info) { _nameTeam->Set(NameOf(info.teamName)); }

void MyTeamElement::ClickTeamMember(int index) {
    // For other members a tap does nothing, so the kick button never appears.
    if (!PlayerLeadsTeam()) return;
    // Done before the leader test, so a tap on the leader's own row just puts away a button that
    // was open elsewhere.
    HideKickPopup();
    const ItemMyTeam& row = *_teamMembers[index];
    if (row.IsLeader()) return;
    _selectedMemberId = row.PlayerId();
    _popupKick->SetParent(&row.Line(), false);
    _popupKick->SetActive(true);
}

void MyTeamElement::HideKickPopup() {
    // Zero means that nobody is selected; `OnShowMessageKick` then asks nothing.
    _selectedMemberId = 0;
    _popupKick->SetActive(false);
    _popupKick->SetParent(&GetNode(), false);
}

void MyTeamElement::OnShowMessageKick() {
    // The rows may be refilled while the question is open, so it keeps the member and not the row.
    const int64_t memberId = _selectedMemberId;
    if (memberId == 0) return;
    // Resets the selection to 0, which is why the id was copied first.
    HideKickPopup();
    // Markup is taken out of the name before it is set into the question's text.
    const std::string name = WithoutTags(Team().GetMemberName(memberId));
    AskYesOrNo("AreYourSure", StringExtensions::Replace(Unshaped("AreYourSureDeleteTeam"), "{0}", name),
               Bind(this, [this, memberId] { OnKick(memberId); }));
}

}  // namespace yumbo
