// The paths of the game server's REST interface, below its base address. Misspellings are the server's.
// Unless a comment says otherwise, {0} is the application's version, {1} the session token and {2} the player's id.
#pragma once

namespace yumbo::endpoints {

inline constexpr char DEVICE_AUTHENTICATION_URL[] = "Authenticate/AutheticateDevice/{0}/{1}/None";  // {1} device id
inline constexpr char USER_AUTHENTICATION_URL[] = "Authenticate/LoginAuthentication/{0}/{1}";       // {1} e-mail
inline constexpr char SIGNIN_URL[] = "Authenticate/Signin/{0}/{1}/{2}";  // {1} device id, {2} session token
inline constexpr char LOGIN_URL[] = "Authenticate/Login/{0}/{1}";
inline constexpr char LOGOUT_URL[] = "Authenticate/Logout/{0}/{1}/{2}/{3}";               // {3} e-mail
inline constexpr char FORGOT_PASS_URL[] = "Authenticate/ForgotPassword/{0}/{1}/{2}/{3}";  // {3} e-mail
inline constexpr char SET_NIKENAME_URL[] = "Authenticate/SetNikeName/{0}/{1}/{2}?flagId={3}&zoneId={4}";

inline constexpr char SYNC_DATA_URL[] = "GameData/SyncGameData/{0}/{1}";
inline constexpr char CHANGE_NAME_URL[] = "GameData/ChangeName?version={0}&guid={1}&playerId={2}&flagId={3}";
inline constexpr char LEAGUE_DATA_URL[] = "League/LeagueData";
inline constexpr char LEAGUE_COMPLETE_URL[] = "League/SetLeagueLevel/{0}/{1}";

inline constexpr char REFERRAL_CODE_URL[] = "Referral/ReferralCode/{0}/{1}/{2}";
inline constexpr char REFERRAL_REWARD_URL[] = "Referral/ReferralReward/{0}/{1}/{2}";
inline constexpr char PROMOTE_URL[] = "Referral/PromotePlayer/{0}/{1}/{2}";
inline constexpr char PLAYERS_LEADERBOARD_URL[] =
    "Leaderboard/PlayerLeaderboard?version={0}&guid={1}&playerId={2}&zoneId={3}";
inline constexpr char TEAMS_LEADERBOARD_URL[] =
    "Leaderboard/TeamLeaderboard?version={0}&guid={1}&playerId={2}&zoneId={3}";
inline constexpr char FEEDBACK_URL[] = "Support/Feedback/{0}/{1}/{2}";
inline constexpr char ADS_CONFIG_URL[] = "Configuration/GetAdsConfig/{0}/{1}/{2}";

inline constexpr char CREATE_TEAM_URL[] = "Team/CreateTeam/{0}/{1}";
inline constexpr char JOIN_TEAM_URL[] = "Team/JoinTeam/{0}/{1}/{2}/{3}";  // {3} team id
inline constexpr char LEAVE_TEAM_URL[] = "Team/LeaveTeam/{0}/{1}/{2}";
inline constexpr char TEAM_STATE_URL[] = "Team/CheckTeamState/{0}/{1}/{2}";
inline constexpr char EDIT_TEAM_URL[] = "Team/UpdateTeamInfo/{0}/{1}";
inline constexpr char MEMBER_INFO_URL[] = "Team/TeamMemberInfo/{0}/{1}/{2}/{3}";  // {3} team id
inline constexpr char TEAM_FULL_DATA_URL[] = "Team/TeamFullData?version={0}&guid={1}&playerId={2}&teamId={3}";
inline constexpr char AVAILABLE_TEAM_URL[] = "Team/AvailableTeam/{0}/{1}/{2}/{3}/{4}";  // {3} level, {4} zone
inline constexpr char FIND_TEAM_URL[] = "Team/FindTeam/{0}/{1}/{2}/{3}";                // {3} search text
// Never sent: a leader removes members over the team channel. {3} team id, {4} the member's id.
inline constexpr char KICK_PLAYER_URL[] = "Team/KickPlayer/{0}/{1}/{2}/{3}/{4}";

inline constexpr char ALL_LIVES_URL[] = "Live/AllLives/{0}/{1}";
inline constexpr char NEW_LIVES_URL[] = "Live/NewLives/{0}/{1}";
inline constexpr char USE_LIVES_URL[] = "Live/UseLives/{0}/{1}";

inline constexpr char TOURNAMENT_STATE_URL[] = "Tournament/TournamentState?version={0}&guid={1}&playerId={2}&time={3}";
// In both, {3} is the name of an ETournamentType.
inline constexpr char TOURNAMENT_BOARD_URL[] = "Tournament/{3}Tournament?version={0}&guid={1}&playerId={2}";
inline constexpr char TOURNAMENT_REWARD_URL[] = "Tournament/{3}TournamentReward?version={0}&guid={1}&playerId={2}";

}  // namespace yumbo::endpoints
