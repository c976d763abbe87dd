// The states, boards and rewards of the star and team tournaments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

// A member's name is part of the reward request's path.
enum class ETournamentType { Star, Team, Chest };
NAMED_ENUM(ETournamentType, Star, Team, Chest)

enum class ETournamentState { None, Pending, Running, Done };

// What a tournament pays. Numbered from 1, unlike the market's RewardType.
enum class ERewardType { None, Coin, Hammer, Oven, PizzaCutter, Rocket, Bomb, Cube, Mixer, Life, Sauce };
NAMED_ENUM(ERewardType, None, Coin, Hammer, Oven, PizzaCutter, Rocket, Bomb, Cube, Mixer, Life, Sauce)

// Unlike every other record, it travels with capitalised names.
struct TournamentVersion {
    ETournamentType Type = ETournamentType::Star;
    int Version = 0;
};
RECORD(TournamentVersion, Type, Version)

struct TournamentStateItem {
    ETournamentType type = ETournamentType::Star;
    std::int64_t tournamentId = 0;  // 0: none runs. Negative: one runs, not entered yet. Positive: entered.
    int remainSecs = 0;
    int version = 0;
};
RECORD(TournamentStateItem, type, tournamentId, remainSecs, version)

struct TournamentStateData {
    std::int64_t crownId = 0;  // The current crown-rush event.
    std::vector<TournamentStateItem> stateItems;
};
RECORD(TournamentStateData, crownId, stateItems)

struct TournamentPlayerItem {
    std::int64_t id = 0;
    std::string name;
    int score = 0;
};
RECORD(TournamentPlayerItem, id, name, score)

struct TeamTournamentItem {
    std::int64_t id = 0;
    std::string name;
    int score = 0;
    std::int16_t flag = 0;
};
RECORD(TeamTournamentItem, id, name, score, flag)

struct TeamTournamentData {
    std::vector<TeamTournamentItem> teams;
    std::vector<TournamentPlayerItem> teamPlayers;  // Of the player's own team.
    int reward = 0;                                 // Coins waiting to be claimed by the player.
    std::vector<int> rewards;                       // Coins by place, first place first.
    bool isDone = false;
    bool isRemove = false;

    // 0 for a place that wins nothing.
    int GetReward(int rewardIndex) const {
        return rewardIndex >= 0 && rewardIndex < std::ssize(rewards) ? rewards[rewardIndex] : 0;
    }
};
RECORD(TeamTournamentData, teams, teamPlayers, reward, rewards, isDone, isRemove)

struct StarTournamentPlayerData {
    std::int64_t id = 0;
    int flagId = 0;
    std::string name;
    std::string teamName;
    std::int64_t teamId = 0;
    int score = 0;
};
RECORD(StarTournamentPlayerData, id, flagId, name, teamName, teamId, score)

// Star rewards are packed: the kind in the low 16 bits, the amount in the high 16.
struct StarTournamentData {
    std::vector<StarTournamentPlayerData> items;
    std::vector<int> rewards;  // By place, first place first.
    bool isDone = false;
    bool isClaim = false;
    bool isRemove = false;

    int Count() const { return static_cast<int>(items.size()); }
    int RewardCount() const { return static_cast<int>(rewards.size()); }
    ERewardType GetReward(int i) const { return GetInputReward(rewards.at(i)); }
    int GetRewardAmount(int i) const { return GetInputRewardAmount(rewards.at(i)); }

    static constexpr ERewardType GetInputReward(int input) { return static_cast<ERewardType>(input & 0xFFFF); }
    static constexpr int GetInputRewardAmount(int input) { return (input >> 16) & 0xFFFF; }
    static constexpr int PackReward(ERewardType kind, int amount) { return amount << 16 | static_cast<int>(kind); }
};
RECORD(StarTournamentData, items, rewards, isDone, isClaim, isRemove)

}  // namespace yumbo
