/*
 * Fills a chat row with a text, a request for lives or a request to join, and passes its button
 * presses to the callbacks given with the data. Rows are reused, so each filling method replaces
 * the whole line data and the callbacks it needs, and the requests also reset their buttons. Which
 * widgets exist depends on the row's kind, so a filling method may be called only on a row of its
 * own kind.
 */
#include "social/chat/ItemChatMessage.h"

#include "framework/locator/CServiceLocator.h"
#include "framework/utility/TextUtillity.h"
#include "look/Localizer.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/Localized.h"
#include "player/api/PluralRules.h"
#include "social/common/Prompts.h"
#include "social/common/SocialKit.h"

namespace yumbo {
namespace {

// Indexed by the lives received, from 0 to 5, so it needs one entry more than kLivesPerRequest.
// Raising that constant without extending the table would let SetCountLifeRecived read past its
// end.
constexpr std::array kFillByLives{0.0f, 0.23f, 0.42f, 0.61f, 0.81f, 1.0f};

}  // namespace

// Days ago have a text of their own: after its word for "ago" a language may want another case than a timer's count,
// as German "vor 2 Tagen" beside "noch 2 Tage".
std::string GetTimeSend(TimeSpan age) {
    const std::string_view gap = WritesWithoutBlanks(Service<ILocalizeDetect>().CurrentLanguage()) ? "" : " ";
    std::string parts;
    for (const auto& [count, key] :
         {std::pair{age.Days(), "DayAgo"}, {age.Hours(), "HourAgo"}, {age.Minutes(), "MinutesAgo"}}) {
        // Parts that are zero are left out: 1 day, 0 hours and 5 minutes gives the day and the
        // minutes. An age of 30 seconds leaves no part and reads "Now", as does a negative age,
        // when this device's clock is behind.
        if (count <= 0) continue;
        parts += (parts.empty() ? "" : std::string(gap)) + look::CountInWords(key, count);
    }
    return parts.empty() ? Localized("Now") : Localized("Ago", Shaped(parts));
}

void ItemChatMessage::SetDataMessage(const ChatLine& line, bool isMine, Action reportClick) {
    _line = line;
    _isMine = isMine;
    _yesAction = std::move(reportClick);
    _own.block->SetActive(isMine);
    _other.block->SetActive(!isMine);
    // The side must be chosen before this, as ShownBubble depends on _isMine. SetSenderName writes
    // through _name, which for a text points at the title of the bubble now shown.
    _name = ShownBubble().title;
    ShownBubble().message->Set(look::Plain(line.text));
    SetSenderName(line.senderName);
    UpdateTime();
}

void ItemChatMessage::SetDataRequestJoin(int64_t applicatorId, const std::string& applicatorName,
                                         Action acceptJoinRequest, Action rejectJoinRequest) {
    _line = {.senderId = applicatorId};
    _yesAction = std::move(acceptJoinRequest);
    _noAction = std::move(rejectJoinRequest);
    SetSenderName(applicatorName);
    // The row may come from the pool with its buttons still disabled by an earlier press.
    EnableYesButton();
    EnableNoButton();
}

void ItemChatMessage::SetDataRequestLife(bool canDonate, int64_t senderId, const std::string& senderName,
                                         int donateCount, Action donateTeamMate) {
    _line = {.senderId = senderId};
    _yesAction = std::move(donateTeamMate);
    SetSenderName(senderName);
    // Visibility and interactivity are separate: an earlier use may have hidden the button,
    // disabled it or both, so both are set.
    SetHelpButtonState(canDonate);
    EnableYesButton();
    SetCountLifeRecived(donateCount);
}

void ItemChatMessage::SetSenderName(const std::string& name) {
    _line.senderName = name;
    // A missing name is replaced on the screen only; SenderName still gives the empty one.
    _name->Set(name.empty() ? "FormerMember" : social::NameOf(name));
}

bool ItemChatMessage::AddAbuseCount(int reportLimit, bool isMyReprot) {
    // The player's own report also bars him from reporting this text again, which ReportClick
    // checks.
    if (isMyReprot) _line.canReport = false;
    return ++_line.reportCount >= reportLimit;
}

void ItemChatMessage::UpdateTime() {
    // OnLocalize comes here for requests too, and they have no time label.
    if (_type != TypeChatTeam::Message) return;
    ShownBubble().timeSend->Set(look::Shown(GetTimeSend(DateTime::UtcNow() - DateTime::FromBinary(_line.createTime))));
}

void ItemChatMessage::SetCountLifeRecived(int count) {
    _countLifeRecived = count;
    _textSlider->Set(look::Digits(fmt::format("{}/{}", count, kLivesPerRequest)));
    // A count beyond the request's lives changes only the words.
    if (count >= 0 && count <= kLivesPerRequest) _slider->SetValue(kFillByLives[count]);
}

void ItemChatMessage::OnClickYesButton() {
    // Disabled before the callback runs, so a second tap cannot send the command twice. Enabling
    // it again is left to the receiver of the callback.
    _yesButton->SetInteractable(false);
    _yesAction(this);
}

void ItemChatMessage::OnClickNoButton() {
    _noButton->SetInteractable(false);
    _noAction(this);
}

}  // namespace yumbo
