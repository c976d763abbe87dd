/*
 * Loads the stored entries into a table, then merges the server's list into it after each sign-in.
 * For each id the higher version wins, and the merged list is written back to the file only if
 * something in it was new. A failed request is tried again after a pause, for as long as it keeps
 * failing.
 */
#include "services/remote_config/RemoteConfigsManager.h"

#include "framework/events/IEventManager.h"
#include "framework/files/IFileSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "online/api/IOnlineService.h"

namespace yumbo {

namespace {

constexpr double kRetryDelay = 35;  // seconds

}  // namespace

Task<> RemoteConfigsManager::Initialization() {
    // Hooked up before the file is read, so a sign-in still starts a refresh if the loading below
    // throws.
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate,
                           Bind(this, [this](const PlayerServerData&, int) { RetryForConfig(); }));
    RemoteConfigsData stored;
    Service<IFileSystem>().DeserializeAndLoad(REMOTE_FILE_NAME, stored);
    for (const ConfigDataItem& item : stored.dataItems) {
        if (!_configTable.emplace(item.id, item).second)
            throw std::runtime_error("The remote configuration holds this id twice: " + item.id);
    }
    ApplyConfigs(stored);
    co_return;
}

void RemoteConfigsManager::RetryForConfig() {
    _isRefreshingConfig = true;
    Service<IOnlineService>().TryToSyncRemoteConfigs(Bind(this, &RemoteConfigsManager::OnRemoteSuccess),
                                                     Bind(this, &RemoteConfigsManager::OnRemoteFailed));
}

// Takes the list by value because the merge edits it before it is applied and saved.
void RemoteConfigsManager::OnRemoteSuccess(RemoteConfigsData remoteConfigs) {
    _isRefreshingConfig = false;
    bool isChanged = false;
    for (ConfigDataItem& remote : remoteConfigs.dataItems) {
        // With version 2 in the table, a remote 3 replaces it and counts as a change, a remote 2
        // does nothing, and a remote 1 is itself overwritten by the 2.
        const auto [known, isNew] = _configTable.emplace(remote.id, remote);
        if (isNew || remote.version > known->second.version) {
            known->second = remote;
            isChanged = true;
        } else if (remote.version < known->second.version) {
            // The list is what gets saved, not the table, so without this a change elsewhere would
            // write the older version to the file.
            remote = known->second;
        }
    }
    if (!isChanged) return;
    ApplyConfigs(remoteConfigs);
    Service<IFileSystem>().SerializeAndSave(remoteConfigs, REMOTE_FILE_NAME);
}

void RemoteConfigsManager::OnRemoteFailed(HttpStatusCode) {
    _isRefreshingConfig = false;
    Tasks().StartDelayTask(Bind(this, &RemoteConfigsManager::RetryForConfig), kRetryDelay);
}

// The shop no longer takes its configuration from here.
void RemoteConfigsManager::ApplyConfigs(const RemoteConfigsData& configsData) const {
    // The lookup throws for an unknown id, so callers must put each item into the table first, as
    // both do.
    for (const ConfigDataItem& item : configsData.dataItems) {
        if (_configTable.at(item.id).version > 0 && item.meta == "ShopConfig") Log::Error("OLD RemoteConfig Called");
    }
}

}  // namespace yumbo
