// The envelope of every message on the team channel, and the names that it may carry.
#pragma once

#include <string>

#include "engine/core/Record.h"

namespace yumbo {

struct RealTimeMessage {
    std::string methodName;
    std::string data;  // Empty, ids joined by "&", free text, or a record as JSON text.
};
RECORD(RealTimeMessage, methodName, data)

// Both directions: the game's command, and the server's echo of it to every member.
inline constexpr char ADD_NEW_MEMBER_METHOD[] = "AddNewMember";
inline constexpr char DENY_JOIN_METHOD[] = "DenyJoinRequest";
inline constexpr char LEAVE_TEAMS_METHOD[] = "LeaveTeam";
inline constexpr char KICK_MEMBER_METHOD[] = "KickMember";
inline constexpr char UPDATE_TEAM_INFO_METHOD[] = "UpdateTeamInfo";
inline constexpr char TEXT_MESSAGE_METHOD[] = "TextMessage";
inline constexpr char ASK_DONATION_METHOD[] = "AskDonation";
inline constexpr char DONATE_MEMBER_METHOD[] = "DonateMember";
inline constexpr char REPORT_ABUSE_METHOD[] = "ReportAbuse";

// From the server only.
inline constexpr char TEAM_STATUS_METHOD[] = "TeamStatus";
inline constexpr char JOIN_REQUEST_METHOD[] = "JoinRequset";
inline constexpr char UPDATE_TEAM_SCORE_METHOD[] = "UpdateTeamScore";
inline constexpr char NOTIFICATION_MESSAGE_METHOD[] = "NotificationMessage";
inline constexpr char UPDATE_ONLINE_COUNT_METHOD[] = "UpdateOnlineCount";
inline constexpr char JOIN_ERROR_METHOD[] = "JoinError";
inline constexpr char DONATE_ERROR_METHOD[] = "DonateError";
inline constexpr char HELPS_RESET_METHOD[] = "HelpsReset";
inline constexpr char LEAGUE_RESET_METHOD[] = "LeagueReset";
inline constexpr char CHANGE_NAME_METHOD[] = "ChangeName";
inline constexpr char ERROR_METHOD[] = "Error";

// Stands for the asker in OnAskDonation when the server refuses a life because a life storage is full.
inline constexpr int kStorageLimitAskerId = -2;

}  // namespace yumbo
