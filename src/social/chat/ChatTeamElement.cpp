/*
 * Sends what the player writes, answers and reports to the server, and turns the server's echoes
 * into changes of the rows in ChatList. Rows are found by kind and sender, and a text also by its
 * creation time, since the echoes carry no row. Buttons on a row call back into the coroutines
 * here, which send the command and enable the button again after a wait. LayOut must have filled
 * the widgets before Initialization, and SetReportLimit must come before reports are handled, as
 * the limit starts at 0.
 */
#include "social/chat/ChatTeamElement.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/utility/StringExtensions.h"
#include "framework/validation/IValidatingManager.h"
#include "online/api/ChatRecords.h"
#include "player/api/Localized.h"
#include "social/common/Prompts.h"
#include "social/common/SocialKit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

// In UTF-16 units, after trimming. A longer one is refused with a notice and left in the field.
constexpr size_t kLongestMessage = 300;

}  // namespace

void ChatTeamElement::Initialization() {
    _ask->Initialization();
    Events().ListenToEvent(ETypeEvent::OnTeamInfoChanged, Bind(this, &ChatTeamElement::TeamNameUpdate));
    Texts().OnLocalize().Add(Bind(this, &ChatTeamElement::LocalizeListChatMessages));
}

// The ages grow while the player watches: a minute shows within kAgingSeconds of its turn.
void ChatTeamElement::LateUpdate() {
    // Worked out anew each frame from the list itself, so the methods that add or remove rows need
    // not look after the hint. The ban screen takes precedence over it.
    _emptyHint->SetActive(_list->IsEmpty() && !_banScreen->ActiveSelf());
    const DateTime now = DateTime::UtcNow();
    if (now < _nextAging) return;
    _nextAging = now.AddSeconds(kAgingSeconds);
    UpdateMessagesTimer();
}

void ChatTeamElement::SetDataMessage(const ChatLine& line, bool addLastList) {
    _list->AddRow(TypeChatTeam::Message, addLastList)
        .SetDataMessage(line, line.senderId == Player().PlayerId(), Bind(this, &ChatTeamElement::ReportClick));
    // The new row has just written its own age; this brings the older ones up to the same moment.
    UpdateMessagesTimer();
}

void ChatTeamElement::SetDataRequestLife(bool canDonate, int64_t senderId, const std::string& senderName,
                                         int donateCount, bool addLastList) {
    // Must come before the new row is added: the search goes by sender, and would take the new
    // request away too.
    RemoveMemberDonationRequest(senderId);
    _list->AddRow(TypeChatTeam::RequestLife, addLastList)
        .SetDataRequestLife(canDonate, senderId, senderName, donateCount, Bind(this, &ChatTeamElement::DonateTeamMate));
}

void ChatTeamElement::SetDataRequestJoin(int64_t applicatorId, const std::string& applicatorName, bool addLastList) {
    // Before adding, for the same reason, and it keeps each applicant at one row, which is why
    // RemoveJoinRequest needs to remove just the first.
    RemoveJoinRequest(applicatorId);
    _list->AddRow(TypeChatTeam::RequestJoin, addLastList)
        .SetDataRequestJoin(applicatorId, applicatorName, Bind(this, &ChatTeamElement::AcceptJoinRequest),
                            Bind(this, &ChatTeamElement::RejectJoinRequest));
}

void ChatTeamElement::SetNotificationMessage(const std::string& playerName, TypeChatTeam subType, bool addLastList) {
    _list->AddNotice(addLastList).SetDataMessage(playerName, subType);
    UpdateMessagesTimer();
    _list->RefreshScorll();
}

// The player's own request starts the countdown from 0 seconds passed, and its row has no help
// button, since nobody donates to himself.
void ChatTeamElement::ApplyDonateRequest(int64_t senderId, const std::string& senderName, bool isMine) {
    if (isMine) _ask->StartTimer(0);
    SetDataRequestLife(!isMine, senderId, senderName, 0);
    _list->RefreshScorll();
}

// Counts one life for the target's request. With 4 of 5 received, this echo makes it 5 and the row
// goes at once, without the shrinking. The player's own donation also hides the button, so he
// gives once per request.
void ChatTeamElement::UpdateDonateMessage(int64_t targetPlayerId, int64_t donatorId) {
    for (const auto& row : _list->RowsOf(TypeChatTeam::RequestLife, targetPlayerId)) {
        row->AddCountLifeRecived();
        if (donatorId == Player().PlayerId()) row->HideButtonHelp();
        if (row->GetCountLifeRecived() >= ItemChatMessage::kLivesPerRequest) _list->DeleteItem(*row);
    }
}

void ChatTeamElement::RemoveMemberDonationRequest(int64_t senderId) {
    for (const auto& row : _list->RowsOf(TypeChatTeam::RequestLife, senderId)) _list->RemoveItemEffect(*row);
}

std::optional<std::string> ChatTeamElement::RemoveJoinRequest(int64_t senderId) {
    const auto rows = _list->RowsOf(TypeChatTeam::RequestJoin, senderId);
    if (rows.empty()) return std::nullopt;
    _list->RemoveItemEffect(*rows.front());
    // The name can still be read after the removal: the row stays in the pool, and nothing refills
    // it before this returns.
    return rows.front()->SenderName();
}

void ChatTeamElement::RemoveJoinAllRequests() {
    for (const auto& row : _list->RowsOf(TypeChatTeam::RequestJoin)) _list->RemoveItemEffect(*row);
}

void ChatTeamElement::ApplyReportAbuse(int64_t messageOwnerId, int64_t messageTime, bool isMyReprot) {
    for (const auto& row : _list->RowsOf(TypeChatTeam::Message, messageOwnerId)) {
        // The time is compared first, so that the report is counted on the matching text alone and
        // not on the sender's other messages. With a limit of 3, the echo that raises the count
        // from 2 to 3 deletes the row.
        if (row->TimeTick() == messageTime && row->AddAbuseCount(_reportLimit, isMyReprot)) _list->DeleteItem(*row);
    }
}

void ChatTeamElement::UpdateTextMessageName(int64_t playerId, const std::string& name) {
    for (const auto& row : _list->Rows()) {
        // Covers requests as well as texts. Notices answer -1 as their sender, so they keep the
        // name they were made with.
        if (row->SenderId() == playerId) row->SetSenderName(name);
    }
}

void ChatTeamElement::ChanegeCountOnline(int count, int maxcount) {
    // Both figures are kept so that LocalizeListChatMessages can write the line again in another
    // language.
    _onlineMemeberCount = count;
    _maxMemberCount = maxcount;
    const std::string figures = LocalizedNumber(fmt::format("{} / {}", count, maxcount));
    // InReadingOrder swaps the two parts for a right-to-left language but not the separator, so
    // the colon is turned round here to stay beside the label: "Online: 3 / 50" becomes "3 / 50
    // :Online".
    _countOnline->Set(look::Shown(InReadingOrder(Localized("Online"), figures, Texts().IsRTL() ? " :" : ": ")));
}

void ChatTeamElement::ChangeJoinTeam(const Sprite& badge, const std::string& teamName) {
    _spriteTeam->SetSprite(badge);
    _nameTeam->Set(NameOf(teamName));
}

void ChatTeamElement::SetBanScreen(bool isShown) {
    _banScreen->SetActive(isShown);
    for (Node* covered : {&_list->GetNode(), &_ask->GetNode(), &*_inputLine}) covered->SetActive(!isShown);
}

// Checks run from the cheapest refusal to the one with a side effect. TakeLine comes last because
// it counts the line, and a text refused earlier must not use up the minute's allowance. A text of
// 300 units passes and one of 301 stays in the field; a banned player's text is cleared whatever
// its length.
void ChatTeamElement::SendingMessage(const std::string& text) {
    const std::string message = StringExtensions::Trim(text);
    // Kept, to be shortened: a long paste is not lost without a word.
    if (!Player().IsBan() && StringExtensions::Utf16Length(message) > kLongestMessage) return Notify("ChatTooLong");
    if (Player().IsBan()) return _inputChat->SetText("");
    if (!Service<IValidatingManager>().IsTextInputValid(message, Texts().CurrentLanguage())) {
        return _inputChat->SetText("");
    }
    // Kept, to be sent again: the server would refuse it, and the player would never learn of it.
    if (!TakeLine()) return Notify("ChatTooFast");
    _inputChat->SetText("");
    Online().SendingMessage(message);
}

// A sliding window: times a minute old or more leave at the front, and what remains is compared
// with the limit. A refused line is not recorded, so trying again does not lengthen the wait.
bool ChatTeamElement::TakeLine() {
    const DateTime now = DateTime::UtcNow();
    while (!_sentLines.empty() && now - _sentLines.front() >= TimeSpan::FromMinutes(1)) _sentLines.pop_front();
    if (std::ssize(_sentLines) >= kChatLinesPerMinute) return false;
    _sentLines.push_back(now);
    return true;
}

// The row is taken by value because the coroutine outlives its caller during the wait. The press
// has already disabled the button; it comes back after BUTTON_ENABLE_TIME, so that the player can
// try again if no echo came. A request that already has its 5 lives sends nothing and loses its
// button.
Task<> ChatTeamElement::DonateTeamMate(Ref<ItemChatMessage> row) {
    if (row->GetCountLifeRecived() >= ItemChatMessage::kLivesPerRequest) co_return row->HideButtonHelp();
    Online().DonateTeamMate(row->SenderId());
    co_await Seconds(BUTTON_ENABLE_TIME);
    row->EnableYesButton();
}

// Enables the yes button alone; the no button was not disabled by this press.
Task<> ChatTeamElement::AcceptJoinRequest(Ref<ItemChatMessage> row) {
    Online().AcceptJoinRequest(row->SenderId());
    co_await Seconds(BUTTON_ENABLE_TIME);
    row->EnableYesButton();
}

Task<> ChatTeamElement::RejectJoinRequest(Ref<ItemChatMessage> row) {
    Online().RejectJoinRequest(row->SenderId());
    co_await Seconds(BUTTON_ENABLE_TIME);
    row->EnableNoButton();
}

void ChatTeamElement::ReportClick(Ref<ItemChatMessage> row) {
    if (!row->CanReport()) return Notify("ReportedBefore");
    // The dialog tells how many more reports remove the message: with a limit of 5 and 2 reports
    // so far it says 3. Nothing is asked once the count has reached the limit.
    const int remaining = _reportLimit - row->ReportCount();
    if (remaining <= 0) return;
    // By value: the row may show another message by the time the player answers.
    const auto report = [sender = row->SenderId(), time = row->TimeTick()] { Online().ReprotAbuse(sender, time); };
    AskYesOrNo("ReportTitle", FillLocalized(Unshaped("ReportContext"), {std::to_string(remaining)}),
               Bind(this, report));
}

void ChatTeamElement::TeamNameUpdate(const NewTeamInfo& info) { _nameTeam->Set(NameOf(info.teamName)); }

void ChatTeamElement::UpdateMessagesTimer() {
    for (const auto& row : _list->RowsOf(TypeChatTeam::Message)) row->UpdateTime();
}

void ChatTeamElement::LocalizeListChatMessages() {
    ChanegeCountOnline(_onlineMemeberCount, _maxMemberCount);
    // Goes over the listed rows alone; a row in the pool is written anew when it is filled again.
    for (const auto& row : _list->Rows()) row->OnLocalize();
}

}  // namespace yumbo
