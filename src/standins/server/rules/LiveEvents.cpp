/*
 * Turns the settings' event schedules into JSON definitions with fixed times, and stores the
 * players' progress in them. Definitions serves the text stored under 'events' if there is one,
 * and otherwise works out one run of each event from the clock. Replace sets or clears that text,
 * and Arrange builds one of the same form without storing it. Merge stands apart, and writes to
 * the eventProgress table alone.
 */
#include "standins/server/rules/LiveEvents.h"

#include <algorithm>

#include <fmt/core.h>

#include "standins/server/store/Secrets.h"

namespace yumbo::server {

// What every kind's progress record begins with.
struct ProgressHead {
    std::string Id;
    std::string Name;
    int Progress = 0;
};
RECORD(ProgressHead, Id, Name, Progress)

namespace events {
namespace {

// Must not exceed kRecordsKept, or Merge would trim away records that it had just stored.
constexpr std::size_t kMaxRecords = 32;
constexpr int kRecordsKept = 64;  // For each player: those of the last few runs.
// The game's largest record, a season pass's, takes some 300 bytes; this leaves room for many more stages.
constexpr std::size_t kMaxRecordBytes = 4 << 10;
constexpr std::size_t kMaxRunIdLength = 64;  // Ours have 36 characters.

// The same name and run give the same Id every time, so stored progress still matches without the
// Id being kept with the schedule.
std::string RunId(const std::string& name, std::int64_t run) {
    const std::string hex = secrets::Digest(fmt::format("{} {}", name, run));
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

Json Define(const EventSchedule& event, std::int64_t run, DateTime start) {
    Json definition = {{"Name", event.name},
                       {"Id", RunId(event.name, run)},
                       {"PreviewTime", start.AddHours(-event.previewHours).ToIso()},
                       {"StartTime", start.ToIso()},
                       {"EndTime", start.AddHours(event.activeHours).ToIso()},
                       {"ExpireTime", start.AddHours(event.activeHours + event.endedHours).ToIso()}};
    // With 3 definitions, run 5 takes the one at index 2. A chosen run may be negative, hence the
    // abs. The definition's own keys replace those above that have the same name.
    definition.update(event.definitions[std::abs(run) % event.definitions.size()]);
    return definition;
}

// Only the kinds of event that the game knows keep records.
bool IsKind(const Realm& realm, const std::string& name) {
    return std::ranges::find(realm.settings.events, name, &EventSchedule::name) != realm.settings.events.end();
}

// Where a phase begins, counted from the start: with 24 hours of preview, 72 active and 48 ended,
// these are -24, 0, 72 and 120.
int HoursSinceStart(const EventSchedule& event, EventPhase phase) {
    switch (phase) {
        case EventPhase::Preview: return -event.previewHours;
        case EventPhase::Active: return 0;
        case EventPhase::Ended: return event.activeHours;
        case EventPhase::Expired: break;
    }
    return event.activeHours + event.endedHours;
}

}  // namespace

std::string Definitions(Realm& realm) {
    if (auto chosen = realm.db.First<std::string>("SELECT value FROM state WHERE name = 'events'")) return *chosen;

    Json definitions = Json::array();
    for (const EventSchedule& event : realm.settings.events) {
        const TimeSpan period = TimeSpan::FromDays(event.periodDays);
        // A run that began here expires now, so the first to begin later is served. With a period
        // of 14 days, an offset of 2 and 5 days from start to expiry, on day 20 this is day 15;
        // less the offset, day 13 falls in period 0, so run 1 is served, from day 16 to 21.
        const DateTime expiredStart = realm.now.AddHours(-HoursSinceStart(event, EventPhase::Expired));
        const std::int64_t run = PeriodAt(expiredStart.AddDays(-event.offsetDays), period) + 1;
        definitions.push_back(Define(event, run, StartOfPeriod(run, period).AddDays(event.offsetDays)));
    }
    return json::Print(definitions);
}

void Replace(Realm& realm, const std::optional<std::string>& definitions) {
    realm.db.Run("DELETE FROM state WHERE name = 'events'");
    if (definitions) realm.db.Run("INSERT INTO state VALUES ('events', ?)", *definitions);
}

std::string Arrange(const Realm& realm, std::span<const EventChoice> choices) {
    Json definitions = Json::array();
    for (const EventChoice& choice : choices) {
        const auto found = std::ranges::find(realm.settings.events, choice.name, &EventSchedule::name);
        if (found == realm.settings.events.end()) throw std::invalid_argument("There is no event " + choice.name);
        EventSchedule event = *found;
        // At zero hours, a chosen preview would be over as it began. Only the copy is changed, not
        // the settings.
        event.previewHours = std::max(event.previewHours, 1);
        event.endedHours = std::max(event.endedHours, 1);
        definitions.push_back(Define(event, choice.run, realm.now.AddHours(-HoursSinceStart(event, choice.phase))));
    }
    return json::Print(definitions);
}

Json Merge(Realm& realm, Id playerId, const Json& records) {
    Require(records.is_array() && records.size() <= kMaxRecords, Status::BadRequest);
    Json merged = Json::array();
    for (const Json& record : records) {
        const auto head = FromJson<ProgressHead>(record);
        const std::string text = json::Print(record);
        Require(IsKind(realm, head.Name) && !head.Id.empty() && head.Id.size() <= kMaxRunIdLength &&
                    text.size() <= kMaxRecordBytes,
                Status::BadRequest);
        // Only a stored record that is strictly further wins: 7 against 5 sent gives back the
        // stored one, while 7 against 7 stores what was sent.
        const auto further = realm.db.First<std::string>(
            "SELECT record FROM eventProgress WHERE playerId = ? AND name = ? AND runId = ? AND progress > ?", playerId,
            head.Name, head.Id, head.Progress);
        merged.push_back(further ? json::Parse(*further) : record);
        if (further) continue;
        realm.db.Run("REPLACE INTO eventProgress (playerId, name, runId, progress, record) VALUES (?, ?, ?, ?, ?)",
                     playerId, head.Name, head.Id, head.Progress, text);
    }
    // Runs once after the loop, and goes by the newest ids, not by the furthest progress.
    realm.db.Run(
        "DELETE FROM eventProgress WHERE id IN "
        "(SELECT id FROM eventProgress WHERE playerId = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        playerId, kRecordsKept);
    return merged;
}

}  // namespace events
}  // namespace yumbo::server
