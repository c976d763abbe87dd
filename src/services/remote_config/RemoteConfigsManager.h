// Keeps a table of versioned entries from the server, and the higher version of each on the device. Nothing in the game
// is configured this way at present, so nothing makes the store.
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"

namespace yumbo {

enum class HttpStatusCode;

struct ConfigDataItem {
    float version = 0;
    std::string id;
    std::string meta;

    bool operator==(const ConfigDataItem&) const = default;
};
RECORD(ConfigDataItem, version, id, meta)

struct RemoteConfigsData {
    std::vector<ConfigDataItem> dataItems;

    bool IsValid() const { return !dataItems.empty(); }
};
RECORD(RemoteConfigsData, dataItems)

class IRemoteConfigsManager {
public:
    virtual ~IRemoteConfigsManager() = default;

    virtual bool IsRefreshingConfig() const = 0;
};

class RemoteConfigsManager final : public Object, public IRemoteConfigsManager {
public:
    static constexpr const char* REMOTE_FILE_NAME = "RemoteData.bin";

    // Fails for a file that holds an id twice; the entries before the repeat are kept.
    Task<> Initialization();
    bool IsRefreshingConfig() const override { return _isRefreshingConfig; }
    void RetryForConfig();
    void OnRemoteSuccess(RemoteConfigsData remoteConfigs);
    void OnRemoteFailed(HttpStatusCode statusCode);

private:
    void ApplyConfigs(const RemoteConfigsData& configsData) const;

    std::map<std::string, ConfigDataItem> _configTable;
    bool _isRefreshingConfig = false;
};

}  // namespace yumbo
