// The identifiers of the server's module APIs, in groups by area. A module's settings may configure any of them.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

// clang-format off
enum class APIType {
    // Entries without a number count on from the one before, so this group runs from 1 to 10
    // (UseRefferalCode). Add a new entry at the end of its group, since one in the middle shifts
    // all that follow it there, and add its name to the NAMED_ENUM list below as well.
    Login = 1, Register, GuestLogin, ForgetPassword, ChangePassword, GetPlayerData, ChangeName, UpdatePlayerData,
    UpdateAvatar, UseRefferalCode,
    // Runs from 100 to 105 (GetMessages).
    GetGameData = 100, ClaimDaily, ClaimAchievement, ClaimAdReward, GetCustomPlayerData, GetMessages,
    GetTopPlayers = 200, SetScore, GetMyRank, GetFriedsRank, GetTopTeams,
    CheckVersion = 300, GetServerState,
    ShopInfo = 400,
    CheckInternet = 500, ContactUs,
    CreateTeam = 600, EditTeam, JoinTeam, LeaveTeam, SearchTeam, GetTeamInfo, KickMember, AcceptJoin, RecommendedTeam,
    // Continues the group above: GetMyTeamInfo is 609 and UseLife 611.
    GetMyTeamInfo, GetDonatedLives, UseLife,
    GetEvents = 800, PostSaveEvents, SendSeasonPassActive,
    GetCompensations = 1000,
    // An entry added after this one without a number of its own would become 10002.
    SendCompensationRespones = 10001,  // Not 1001.
};
// clang-format on
NAMED_ENUM(APIType, Login, Register, GuestLogin, ForgetPassword, ChangePassword, GetPlayerData, ChangeName,
           UpdatePlayerData, UpdateAvatar, UseRefferalCode, GetGameData, ClaimDaily, ClaimAchievement, ClaimAdReward,
           GetCustomPlayerData, GetMessages, GetTopPlayers, SetScore, GetMyRank, GetFriedsRank, GetTopTeams,
           CheckVersion, GetServerState, ShopInfo, CheckInternet, ContactUs, CreateTeam, EditTeam, JoinTeam, LeaveTeam,
           SearchTeam, GetTeamInfo, KickMember, AcceptJoin, RecommendedTeam, GetMyTeamInfo, GetDonatedLives, UseLife,
           GetEvents, PostSaveEvents, SendSeasonPassActive, GetCompensations, SendCompensationRespones)

}  // namespace yumbo
