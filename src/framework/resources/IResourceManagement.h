#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/BundleTypes.h"

namespace yumbo {

// The way to the game's content: every asset is loaded by bundle and name. A missing bundle or asset logs a warning and
// gives null. `assets/settings/<bundle>/<Name>.json` is read as a record; a node's builder is loaded as a Template.
//
//     Asset<LevelData> level = Resources().LoadAsset<LevelData>("leveldata", "Level12");
class IResourceManagement {
public:
    virtual ~IResourceManagement() = default;

    template <class T>
    Asset<T> LoadAsset(std::string_view bundleName, std::string_view assetName) {
        const AssetBundle* bundle = GetBundleFromLoadedBundles(bundleName);
        if (!bundle) return nullptr;
        Asset<T> asset = bundle->LoadAsset<T>(assetName);
        if (!asset) ReportMissing(bundleName, assetName);
        return asset;
    }

    // The bare request, which reports nothing when the asset is missing; no request when the bundle is.
    template <class T>
    std::optional<Task<Asset<T>>> StartLoadAssetAsync(std::string_view bundleName, std::string_view assetName) {
        const AssetBundle* bundle = GetBundleFromLoadedBundles(bundleName);
        if (!bundle) return std::nullopt;
        return bundle->LoadAssetAsync<T>(std::string(assetName));
    }

    template <class T>
    Task<Asset<T>> LoadAssetAsync(std::string bundleName, std::string assetName) {
        const double startTime = Time::Now();
        const auto request = StartLoadAssetAsync<T>(bundleName, assetName);
        if (!request) co_return nullptr;
        Asset<T> asset = co_await *request;
        ReportAsyncLoad(bundleName, assetName, asset != nullptr, Time::Now() - startTime);
        co_return asset;
    }

    // Null, with a warning, until the bundle has loaded.
    virtual const AssetBundle* GetBundleFromLoadedBundles(std::string_view bundleName) = 0;

    // The protocol for bundles on a server; see BundleTypes.h.
    virtual Task<> PrepareAsync(ResourceManagementConfiguration config) = 0;
    virtual EResourcePreprationResult GetPreprationResult() const = 0;
    virtual bool SetUserInputResult(EUserInputResult result) = 0;
    virtual bool AddListenerToBundlesManagement(StateChangeDelegate listener) = 0;
    virtual bool RemoveListenerFromBundlesManagement(StateChangeDelegate listener) = 0;

private:
    virtual void ReportMissing(std::string_view bundleName, std::string_view assetName) = 0;
    virtual void ReportAsyncLoad(std::string_view bundleName, std::string_view assetName, bool isFound,
                                 double seconds) = 0;
};

IResourceManagement& Resources();

}  // namespace yumbo
