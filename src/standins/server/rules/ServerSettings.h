// What the server reads from the assets: its own files in settings/server, and the values that it must share with the
// game, from the game's own files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Record.h"
#include "online/api/AdsServerConfig.h"
#include "online/api/TournamentRecords.h"

namespace yumbo::server {

struct Prize {
    ERewardType kind = ERewardType::Coin;
    int amount = 0;
};
RECORD(Prize, kind, amount)

struct TournamentRules {
    int days = 1;
    int sampleStarsPerDay = 0;  // Of the keenest sample player.
    std::vector<Prize> prizes;  // By place.
};
RECORD(TournamentRules, days, sampleStarsPerDay, prizes)

// One kind of live event. A run starts every `periodDays`, the first `offsetDays` after a Monday's midnight.
struct EventSchedule {
    std::string name;
    int periodDays = 7;
    int offsetDays = 0;
    int previewHours = 0;
    int activeHours = 0;
    int endedHours = 0;
    std::vector<Json> definitions;  // Runs take them in turn. The server adds the name, the id and the times.
};
RECORD(EventSchedule, name, periodDays, offsetDays, previewHours, activeHours, endedHours, definitions)

struct SampleTeam {
    std::string name;
    int type = 0;
    int requiredLevel = 0;
    int members = 0;
    int topLevel = 0;
};
RECORD(SampleTeam, name, type, requiredLevel, members, topLevel)

struct SampleData {
    std::vector<std::string> moods;  // A sample's name is "Bot", a mood and an animal.
    std::vector<std::string> animals;
    std::string otherZone;
    std::string teamDescription;
    std::vector<SampleTeam> teams;
    int playersWithoutTeam = 0;
    std::string greeting;
    std::string thanks;
    std::vector<std::string> replies;
};
RECORD(SampleData, moods, animals, otherZone, teamDescription, teams, playersWithoutTeam, greeting, thanks, replies)

struct ServerSettings {
    double minimumVersion = 0;  // An older game is told to update.
    std::string zone;           // The country of every caller.
    int referralCoins = 0;      // For each friend who redeems the player's code.
    int reportLimit = 0;
    AdsServerConfig adverts;
    TournamentRules starTournament;
    TournamentRules teamTournament;

    std::vector<EventSchedule> events;
    SampleData samples;

    std::vector<std::string> signingKeys;
    std::string apiKey;
    int lastLevel = 0;

    // Throws std::runtime_error, naming the file.
    static ServerSettings Load(const std::filesystem::path& assetFolder);
};
RECORD(ServerSettings, minimumVersion, zone, referralCoins, reportLimit, adverts, starTournament, teamTournament)

}  // namespace yumbo::server
