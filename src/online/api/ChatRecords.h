// The entries of a team's chat history, and the payloads that the team channel pushes. Times are in tick form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

enum class EMessageType { Chat, JoinReqeust, DonateRequest };

// The server takes no more chat lines than this from one player in any minute, and the game sends no more.
inline constexpr int kChatLinesPerMinute = 12;

struct ChatMessage {
    std::string text;
    std::vector<std::int64_t> abuse;  // The players who reported it.
};
RECORD(ChatMessage, text, abuse)

struct DonatePlayersData {
    std::vector<std::int64_t> donatorsId;

    int DonateCount() const { return static_cast<int>(donatorsId.size()); }
};
RECORD(DonatePlayersData, donatorsId)

// One entry of the history. Its meta holds a ChatMessage as JSON, an applicant's name, or a DonatePlayersData as JSON.
struct MessageContent {
    EMessageType type = EMessageType::Chat;
    std::int64_t senderId = 0;
    std::int64_t createTime = 0;
    std::string meta;

    const std::string& SenderName() const { return meta; }

    // Both are empty when meta is not the JSON they expect; readers skip such an entry.
    std::optional<std::vector<std::int64_t>> DonateData() const;
    std::optional<ChatMessage> MessageData() const;

    bool IsDonateOwner(std::int64_t playerId) const { return playerId == senderId; }
    static bool CanDonate(std::int64_t playerId, std::span<const std::int64_t> donateData);
    static bool CanReport(std::int64_t playerId, std::span<const std::int64_t> abuseArray);
};
RECORD(MessageContent, type, senderId, createTime, meta)

struct ChatMessageData {
    std::int64_t ownerId = 0;
    std::string context;  // The chat line.
    std::int64_t createTime = 0;

    bool IsValid() const { return ownerId > 0; }
};
RECORD(ChatMessageData, ownerId, context, createTime)

struct NotificationMessageData {
    std::string context;
};
RECORD(NotificationMessageData, context)

struct JoinRequestData {
    std::int64_t applicatorId = 0;
    std::string senderName;

    bool IsValid() const { return applicatorId > 0; }
};
RECORD(JoinRequestData, applicatorId, senderName)

struct AddMemberData {
    std::int64_t playerId = 0;
    std::string name;
    int levelScore = 0;
    int leagueScore = 0;

    bool IsValid() const { return playerId > 0; }
};
RECORD(AddMemberData, playerId, name, levelScore, leagueScore)

struct ChangeNameData {
    std::int64_t playerId = 0;
    std::string name;
    int flagId = 0;
};
RECORD(ChangeNameData, playerId, name, flagId)

struct MemberScoreData {
    std::int64_t playerId = 0;
    int levelScore = 0;
    int leagueScore = 0;

    bool IsValid() const { return playerId > 0; }
};
RECORD(MemberScoreData, playerId, levelScore, leagueScore)

enum class ELeaveTeamStatus { LeaveSuccess, LeaveFialed, KickSuccess, KickFailed };

// No message carries it at present: leaves and kicks arrive as plain ids.
struct LeaveMemberData {
    std::int64_t playerId = 0;
    ELeaveTeamStatus status = ELeaveTeamStatus::LeaveSuccess;

    bool IsValid() const { return playerId > 0; }
};
RECORD(LeaveMemberData, playerId, status)

}  // namespace yumbo
