// What the team channel's reports do to the chat and the member list.
#include "framework/events/IEventManager.h"
#include "online/api/RealTimeMessage.h"
#include "player/api/Localized.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"
#include "social/team/TeamDetailSection.h"

namespace yumbo {

using namespace social;

namespace {

// Bounds the replay of a snapshot; texts that arrive live are added without this count.
constexpr size_t kMostStoredMessages = 55;

}  // namespace

void TeamDetailSection::ListenToTeam() {
    using Self = TeamDetailSection;
    using E = ETypeEvent;
    IEventManager& events = Events();
    events.ListenToEvent(E::OnSocialDataSynced, Bind(this, &Self::ApplyMessages));
    events.ListenToEvent(E::OnTextMessageReceived, Bind(this, &Self::OnTextMessageReceived));
    events.ListenToEvent(E::OnReportAbuse, Bind(this, &Self::OnReportAbuse));
    events.ListenToEvent(E::OnNotificationReceived, Bind(this, &Self::OnNotificationReceived));
    events.ListenToEvent(E::OnUserAdded, Bind(this, &Self::OnUserAdded));
    events.ListenToEvent(E::OnUserLeave, Bind(this, &Self::OnUserLeave));
    events.ListenToEvent(E::OnUserKicked, Bind(this, &Self::OnUserKicked));
    events.ListenToEvent(E::OnTeamTypeChanged, Bind(this, &Self::OnTeamTypeChanged));
    events.ListenToEvent(E::OnOnlineMemberChanged, Bind(this, &Self::OnOnlineMemberChanged));
    events.ListenToEvent(E::OnAskDonation, Bind(this, &Self::OnAskDonation));
    events.ListenToEvent(E::OnPlayerDonated, Bind(this, &Self::OnPlayerDonated));
    events.ListenToEvent(E::OnJoinRequest, Bind(this, &Self::OnJoinRequest));
    events.ListenToEvent(E::OnAcceptJoinError, Bind(this, &Self::OnAcceptJoinError));
    events.ListenToEvent(E::OnRealTimeServiceStop, Bind(this, &Self::OnRealTimeServiceStop));
    events.ListenToEvent(E::OnPlayerNameChange, Bind(this, &Self::OnPlayerNameChange));
    events.ListenToEvent(E::OnAskForLives, Bind(this, &Self::OnAskForLives));
    // From here on the events go straight to an element, as the section has nothing to check or
    // combine for them.
    events.ListenToEvent(E::OnDenyJoinRequest, Bind(_chatTeamElement, &ChatTeamElement::RemoveJoinRequest));
    events.ListenToEvent(E::OnMemberScoreUpdate, Bind(_myTeamElement, &MyTeamElement::RefreshMembersItem));
    events.ListenToEvent(E::OnTeamHelpsReset, Bind(_myTeamElement, &MyTeamElement::ResetMembersHelp));
    events.ListenToEvent(E::OnLeagueReset, Bind(_myTeamElement, &MyTeamElement::ResetMembersLeagueScore));
}

void TeamDetailSection::ApplyMessages(const PlayerSocialData& snapshot) {
    OnOnlineMemberChanged(snapshot.onlinePlayers);
    ResetLifeRequestTimer(snapshot.LastDonateDate());
    // A snapshot replaces the chat: without the clearing, a second sync would show the stored
    // messages twice.
    _chatTeamElement->List().ClearList();
    _chatTeamElement->SetReportLimit(snapshot.repLimit);
    _chatTeamElement->SetBanScreen(Player().IsBan());
    // A banned player gets the ban screen and no rows, but the online count and the life request
    // timer are already up to date.
    if (Player().IsBan()) return;

    const std::span stored(snapshot.teamMessages);
    // Keeps the end of the list: of 60 messages the first 5 are skipped and 55 applied, of 10 all
    // are. The min is needed because last() must not be asked for more than the span holds.
    for (const std::string& json : stored.last(std::min(stored.size(), kMostStoredMessages))) {
        // The try stands inside the loop, so a message that cannot be read costs its own row and
        // the rest still appear.
        try {
            Log::Info("Stored team message: {}", json);
            ApplyMessage(FromJsonText<MessageContent>(json));
        } catch (const std::exception& error) {
            Log::Warning("A stored team message cannot be read: {}", error.what());
        }
    }
}

// A stored row has to show at once what live events would have added to it bit by bit: the reports
// against a text, or the donors so far.
void TeamDetailSection::ApplyMessage(const MessageContent& stored) {
    const int64_t playerId = Player().PlayerId();
    // Looked up by id, so an old message appears under the name that the team data holds now.
    const std::string senderName = Team().GetMemberName(stored.senderId);
    switch (stored.type) {
        case EMessageType::Chat:
            // A text without readable data adds no row; the donation request below follows the
            // same rule.
            if (const auto message = stored.MessageData()) {
                _chatTeamElement->SetDataMessage({stored.senderId, senderName, message->text, stored.createTime,
                                                  static_cast<int>(message->abuse.size()),
                                                  MessageContent::CanReport(playerId, message->abuse)});
            }
            break;
        case EMessageType::JoinReqeust:
            // Only the leader sees join requests, as in OnJoinRequest. The name comes from the
            // message, because the applicant is not in the member list yet.
            if (PlayerLeadsTeam()) _chatTeamElement->SetDataRequestJoin(stored.senderId, stored.SenderName());
            break;
        case EMessageType::DonateRequest:
            if (const auto donors = stored.DonateData()) {
                const auto count = static_cast<int>(donors->size());
                // The player can give to someone else's request that has fewer than
                // kLivesPerRequest donors and that CanDonate allows. A request with exactly that
                // many still gets its row, with canDonate false.
                const bool canDonate = !stored.IsDonateOwner(playerId) && count < ItemChatMessage::kLivesPerRequest &&
                                       MessageContent::CanDonate(playerId, *donors);
                _chatTeamElement->SetDataRequestLife(canDonate, stored.senderId, senderName, count);
            }
            break;
    }
}

void TeamDetailSection::OnTextMessageReceived(const std::string& senderName, const ChatMessageData& message) {
    // Matches ApplyMessages, which stops at the ban screen: no texts are added behind it.
    if (Player().IsBan()) return;
    _chatTeamElement->SetDataMessage({message.ownerId, senderName, message.context, message.createTime});
    _chatTeamElement->List().RefreshScorll();
}

void TeamDetailSection::OnNotificationReceived(const NotificationMessageData& notice) {
    _chatTeamElement->SetNotificationMessage(notice.context, TypeChatTeam::Join);
}

void TeamDetailSection::OnUserAdded(const AddMemberData& member) {
    // Takes no argument and rebuilds the tab from the social profile, so the newcomer has to be in
    // the profile by the time this event arrives.
    _myTeamElement->AddMemberItem();
    // In a private team the newcomer may still stand in the chat as a join request, which is now
    // settled.
    if (Team().IsPrivateTeam()) _chatTeamElement->RemoveJoinRequest(member.playerId);
    _chatTeamElement->SetNotificationMessage(member.name, TypeChatTeam::Join);
}

void TeamDetailSection::OnUserKicked(int64_t memberId, const std::string& name) {
    RemoveMember(memberId, name, TypeChatTeam::Delete);
}

void TeamDetailSection::OnUserLeave(int64_t memberId, const std::string& name) {
    RemoveMember(memberId, name, TypeChatTeam::Leave);
}

void TeamDetailSection::RemoveMember(int64_t memberId, const std::string& name, TypeChatTeam reason) {
    // The player's own removal belongs to TeamMainMenuScreen, which hears the same two events and
    // switches the page to its no-team state.
    if (memberId == Player().PlayerId()) return;
    _myTeamElement->RemoveMemberItem(memberId);
    // Otherwise the chat would go on asking for lives for someone who is no longer in the team.
    _chatTeamElement->RemoveMemberDonationRequest(memberId);
    _chatTeamElement->SetNotificationMessage(name, reason);
}

void TeamDetailSection::OnTeamTypeChanged() {
    // An open team has no use for join requests, so the waiting ones go; a change to another type
    // leaves them.
    if (Team().TeamType() == kOpenTeamType) _chatTeamElement->RemoveJoinAllRequests();
}

void TeamDetailSection::OnOnlineMemberChanged(int count) {
    _chatTeamElement->ChanegeCountOnline(count, Team().TeamMemberCount());
}

void TeamDetailSection::OnAskDonation(int64_t askerId, const std::string& name) {
    // A positive id is a member who asks, and the last argument marks the player's own request.
    // kStorageLimitAskerId uses the same parameter as a signal and brings a notice.
    if (askerId > 0) _chatTeamElement->ApplyDonateRequest(askerId, name, askerId == Player().PlayerId());
    if (askerId == kStorageLimitAskerId) Notify("FullLiveStorage");
}

void TeamDetailSection::OnPlayerDonated(int64_t targetId, int64_t donorId, int donorIndex) {
    _chatTeamElement->UpdateDonateMessage(targetId, donorId);
    // The event carries a position, not a count: the index has to match the current order of the
    // team's member list, from which the new total is read.
    _myTeamElement->UpdateMemberHelpCount(donorId, Team().TeamMembers().at(donorIndex).helps);
}

void TeamDetailSection::OnJoinRequest(const JoinRequestData& request) {
    if (!PlayerLeadsTeam()) return;
    _chatTeamElement->SetDataRequestJoin(request.applicatorId, request.senderName);
    _chatTeamElement->List().RefreshScorll();
}

void TeamDetailSection::OnAcceptJoinError(const std::string& reason, int64_t applicantId) {
    // A full team can take nobody, so every request goes; the other known reasons remove the one
    // applicant. An unknown reason changes nothing.
    if (reason == "Full") {
        _chatTeamElement->RemoveJoinAllRequests();
        Notify("TheTeamCapacityIsComplete");
    } else if (reason == "Member" || reason == "OtherTeam") {
        // The event has just the id, so the name comes from the row being removed; without such a
        // row it is empty and the notice still appears. Tags are taken out because the name is a
        // player's own text.
        const std::string name = WithoutTags(_chatTeamElement->RemoveJoinRequest(applicantId).value_or(""));
        const std::string fact = Localized(reason == "Member" ? "MemberOfTeam" : "MemberOfAnotherTeam");
        Menu().PopUpNotification(NameAndFact(Shaped(name), fact), MessagePopUpPlace::Mid);
    } else if (reason == "Level") {
        _chatTeamElement->RemoveJoinRequest(applicantId);
        Notify("LowLevel");
    }
}

void TeamDetailSection::OnReportAbuse(int64_t reporterId, int64_t ownerId, int64_t messageTime) {
    // Reports on the player's own messages are dropped, so their chat stays as it is.
    if (ownerId == Player().PlayerId()) return;
    // No message id is carried: the owner and the time together find the message.
    _chatTeamElement->ApplyReportAbuse(ownerId, messageTime, reporterId == Player().PlayerId());
}

void TeamDetailSection::OnPlayerNameChange(const std::string& name, int flagId, int64_t playerId) {
    // An empty name would blank the player's rows, and without a positive id there is nobody to
    // rename.
    if (playerId <= 0 || name.empty()) return;
    _chatTeamElement->UpdateTextMessageName(playerId, name);
    // The team data changes along with the visible rows, so that a later rebuild or name lookup
    // does not bring the old name back.
    Team().UpdatePlayerName(name, flagId, playerId);
    _myTeamElement->UpdatePlayerName(playerId, name);
}

// The next snapshot starts the timer again through ApplyMessages.
void TeamDetailSection::OnRealTimeServiceStop(HttpStatusCode) { _chatTeamElement->Ask().PauseTimer(); }

void TeamDetailSection::OnAskForLives(EMainMenuPanelTypes from) {
    // For a member the first tab is the chat, which holds the ask button.
    if (from == EMainMenuPanelTypes::Live) RefreshTap(kFirstTab);
}

}  // namespace yumbo
