/*
 * Fetches event definitions and exchanges progress over the network, turning exceptions from those
 * requests into log entries and empty results. Definitions have a second source, a secured file
 * that is rewritten after a readable answer and read back when the request fails. Both sources go
 * through the same EventKinds reader.
 */
#include "events/core/DataService.h"

#include <nlohmann/json.hpp>

#include "online/modules/NetworkService.h"

namespace yumbo {
namespace {

using CacheFile = FileHandler<Json>;

}  // namespace

Task<std::optional<EventDefinitions>> DataService::LoadEventsAsync() {
    try {
        const Response response = co_await NetworkService::GameEvent().GetEvents();
        if (response.IsSuccess()) {
            // Reading comes before saving: an answer with an unknown tag throws here, so it never
            // replaces the good copy on the device.
            EventDefinitions definitions = EventKinds::Current().ReadDefinitions(response.RawData());
            SaveEvents(response.RawData());
            co_return definitions;
        }
    } catch (...) {
        Log::Exception();
    }
    // Reached after a refused request as well as after an exception.
    co_return LoadEventsFromCache();
}

Task<std::optional<ProgressRecords>> DataService::SyncDataAsync(std::vector<const ProgressData*> eventSaveDatas,
                                                                int64_t playerId, std::string sessionToken) {
    try {
        Json body = Json::array();
        // Every record is written into the body before the first co_await, so the raw pointers are
        // not needed once the coroutine is suspended.
        for (const ProgressData* record : eventSaveDatas) EventKinds::Current().Write(json::Push(body), *record);
        const Response response = co_await NetworkService::GameEvent().PostSaveEvents(body, playerId, sessionToken);
        if (response.IsSuccess()) co_return EventKinds::Current().ReadProgress(response.RawData());
    } catch (...) {
        Log::Exception();
    }
    // No value means that the sync failed, which a caller can tell from a successful answer with
    // an empty list.
    co_return std::nullopt;
}

Task<bool> DataService::SendSeasonPassActive(bool isSeasonPassActive, int64_t playerId, std::string sessionToken) {
    try {
        const Response response =
            co_await NetworkService::GameEvent().SendSeasonPassActive(isSeasonPassActive, playerId, sessionToken);
        co_return response.IsSuccess();
    } catch (...) {
        Log::Exception();
    }
    co_return false;
}

void DataService::SaveEvents(std::string_view definitions) {
    CacheFile(SecuredFile(EVENT_KEY)).Save(json::Parse(definitions));
}

std::optional<EventDefinitions> DataService::LoadEventsFromCache() {
    CacheFile cache(SecuredFile(EVENT_KEY));
    // A device that has no copy yet leaves quietly; a copy that is there but cannot be used
    // reaches the error log below.
    if (!cache.IsFileExists()) return std::nullopt;
    // A copy that cannot be read as a definition list (a record without its kind's name, say) counts as no copy.
    try {
        if (const auto stored = cache.Load()) return EventKinds::Current().ReadDefinitions(json::Print(*stored));
    } catch (const JsonError&) {
    }
    Log::Error("There is No Event Data in cache");
    return std::nullopt;
}

}  // namespace yumbo
