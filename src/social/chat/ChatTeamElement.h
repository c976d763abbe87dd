// The team's chat. What the player does here goes to the server as a command and changes nothing by itself: rows come
// and go when the section hands over the server's echo.
#pragma once

#include <deque>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "social/chat/AskLivesControl.h"
#include "social/chat/ChatList.h"

namespace yumbo {

struct NewTeamInfo;

class ChatTeamElement final : public Component {
public:
    void Initialization();

    ChatList& List() const { return *_list; }
    AskLivesControl& Ask() const { return *_ask; }

    void SetDataMessage(const ChatLine& line, bool addLastList = true);
    // These two replace the sender's earlier request.
    void SetDataRequestLife(bool canDonate, int64_t senderId, const std::string& senderName, int donateCount,
                            bool addLastList = true);
    void SetDataRequestJoin(int64_t applicatorId, const std::string& applicatorName, bool addLastList = true);
    void SetNotificationMessage(const std::string& playerName, TypeChatTeam subType, bool addLastList = true);

    void ApplyDonateRequest(int64_t senderId, const std::string& senderName, bool isMine);
    void UpdateDonateMessage(int64_t targetPlayerId, int64_t donatorId);
    void RemoveMemberDonationRequest(int64_t senderId);
    // Gives the applicant's name, if there was such a request.
    std::optional<std::string> RemoveJoinRequest(int64_t senderId);
    void RemoveJoinAllRequests();
    void ApplyReportAbuse(int64_t messageOwnerId, int64_t messageTime, bool isMyReprot);
    void UpdateTextMessageName(int64_t playerId, const std::string& name);

    // How many reports remove a message.
    void SetReportLimit(int limit) { _reportLimit = limit; }
    void ChanegeCountOnline(int count, int maxcount);
    void ChangeJoinTeam(const Sprite& badge, const std::string& teamName);
    void SetBanScreen(bool isShown);
    bool CircleEnableState() const { return _refreshCircle->ActiveSelf(); }
    void SetCircleEnableState(bool isBusy) { _refreshCircle->SetActive(isBusy); }

private:
    friend void LayOut(ChatTeamElement& chat);

    void LateUpdate() override;

    void SendingMessage(const std::string& text);
    // Counts the line if it may go now.
    bool TakeLine();
    Task<> DonateTeamMate(Ref<ItemChatMessage> row);
    Task<> AcceptJoinRequest(Ref<ItemChatMessage> row);
    Task<> RejectJoinRequest(Ref<ItemChatMessage> row);
    void ReportClick(Ref<ItemChatMessage> row);
    void TeamNameUpdate(const NewTeamInfo& info);
    void UpdateMessagesTimer();
    void LocalizeListChatMessages();

    Ref<ChatList> _list;
    Ref<AskLivesControl> _ask;
    Ref<ui::TextField> _inputChat;
    Ref<Node> _inputLine;
    Ref<look::Text> _nameTeam;
    Ref<ui::Image> _spriteTeam;
    Ref<look::Text> _countOnline;
    Ref<Node> _banScreen;
    Ref<Node> _emptyHint;
    Ref<Node> _refreshCircle;

    // How often the rows' ages are written anew, in seconds: often enough for minutes, and rarely beside frames.
    static constexpr double kAgingSeconds = 10;
    DateTime _nextAging;
    std::deque<DateTime> _sentLines;  // Those of the last minute, oldest first.
    int _onlineMemeberCount = 0;
    int _maxMemberCount = 0;
    int _reportLimit = 0;
};

}  // namespace yumbo
