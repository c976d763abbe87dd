// The live events' link to the server, and the device's copy of the last definitions that could be read. Nothing here
// throws: a failure is logged and gives nothing, or false. The event manager owns it.
#pragma once

#include <optional>

#include "events/core/EventKinds.h"
#include "player/storage/FileHandler.h"

namespace yumbo {

class IDataService {
public:
    virtual ~IDataService() = default;

    // From the server, or else from the cache.
    virtual Task<std::optional<EventDefinitions>> LoadEventsAsync() = 0;
    // Gives the server's merge of these records with its own. They are read before the call returns.
    virtual Task<std::optional<ProgressRecords>> SyncDataAsync(std::vector<const ProgressData*> eventSaveDatas,
                                                               int64_t playerId, std::string sessionToken) = 0;
    virtual Task<bool> SendSeasonPassActive(bool isSeasonPassActive, int64_t playerId, std::string sessionToken) = 0;
};

class DataService final : public Object, public IDataService {
public:
    static constexpr const char* EVENT_KEY = "GameEventLocalDataSave";

    Task<std::optional<EventDefinitions>> LoadEventsAsync() override;
    Task<std::optional<ProgressRecords>> SyncDataAsync(std::vector<const ProgressData*> eventSaveDatas,
                                                       int64_t playerId, std::string sessionToken) override;
    Task<bool> SendSeasonPassActive(bool isSeasonPassActive, int64_t playerId, std::string sessionToken) override;

private:
    void SaveEvents(std::string_view definitions);
    std::optional<EventDefinitions> LoadEventsFromCache();
};

}  // namespace yumbo
