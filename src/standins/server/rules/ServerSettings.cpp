/*
 * Builds the server's settings from several JSON files, and throws if one cannot be read or
 * parsed, or if the values would break the rules that use them. Load reads the server's own files,
 * checks them, then adds the few values taken from the game's files.
 */
#include "standins/server/rules/ServerSettings.h"

#include "board/level/LevelSettings.h"
#include "engine/core/Files.h"
#include "online/OnlineSettings.h"
#include "online/modules/NetworkServiceConfig.h"

namespace yumbo::server {
namespace {

template <class T>
T Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = files::Read(file);
    if (!text) throw std::runtime_error("Cannot read " + file.string());
    try {
        return FromJsonText<T>(*text);
    } catch (const JsonError& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Periods are divisors when runs are counted, and samples pick moods, animals and replies by a
// remainder of the list's size, so a 0 would divide by zero. An empty list of events passes.
bool IsUsable(const ServerSettings& settings) {
    const auto recurs = [](const EventSchedule& event) { return event.periodDays > 0 && !event.definitions.empty(); };
    const SampleData& samples = settings.samples;
    return std::ranges::all_of(settings.events, recurs) && settings.starTournament.days > 0 &&
           settings.teamTournament.days > 0 && !samples.moods.empty() && !samples.animals.empty() &&
           !samples.replies.empty();
}

}  // namespace

ServerSettings ServerSettings::Load(const std::filesystem::path& assetFolder) {
    const std::filesystem::path folder = assetFolder / "settings";
    // Must come first, since it creates the whole object; the later reads fill the fields that its
    // RECORD leaves out.
    auto settings = Read<ServerSettings>(folder / "server/Server.json");
    settings.events = Read<std::vector<EventSchedule>>(folder / "server/Events.json");
    settings.samples = Read<SampleData>(folder / "server/Samples.json");
    if (!IsUsable(settings)) throw std::runtime_error("The server's settings hold an empty list or a period of 0");

    settings.signingKeys = Read<OnlineSettings>(folder / "resources/OnlineSettings.json").signingKeys;
    settings.apiKey = Read<NetworkServiceConfig>(folder / "resources/NetworkConfig.json")._xApiKey;
    settings.lastLevel =
        Read<LevelManagerConfigurationData>(folder / "vantoconfigurationdata/LevelManagerConfiguration.json")._maxLevel;
    return settings;
}

}  // namespace yumbo::server
