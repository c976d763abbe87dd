#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "framework/resources/AssetBundle.h"
#include "framework/resources/AssetBundleManifest.h"
#include "framework/resources/BundleTypes.h"

namespace yumbo {

// Loads every bundle of the manifest when it is made and keeps them for the whole run. The resource manager owns it.
class FBundlesManagement : public Object {
public:
    enum class EBundlesSourceLocation { Server, Cache };
    enum class EOperationResult { Successfull, Failed };
    enum class EFailedReason { UserQuit };

    // A bundle that failed to load has an empty entry.
    using BundleTable = std::map<std::string, std::optional<AssetBundle>>;

    static constexpr std::string_view LOG_TAG = "<color=cyan><b>[Bundles Management]</b></color> ";

    explicit FBundlesManagement(AssetBundleManifest manifest = AssetBundleManifest::OfShippedBundles());

    // Completes when every load has ended.
    Task<> PrepareSteramingBundles();

    const BundleTable& LoadedBundles() const { return _loadedBundles; }
    // An earlier entry of that name stays.
    void AddAssetBundle(const std::string& name, std::optional<AssetBundle> bundle);
    // Takes in a bundle whose first asset was registered by code after the manifest was read.
    void LoadIfUnlisted(const std::string& name);
    void ClearLoadedBundlesExceptStreamingBundles();

    // The steps of the server path. With all bundles shipped, each has nothing to do and the state stays None.
    EState GetState() const { return EState::None; }
    void ResolveServerAddresses(const BundlesConfiguration& config) const;
    void SetUserInputResult(EUserInputResult) {}
    Task<> PrepareBundles(const BundlesConfiguration&) { return NextFrame(); }
    Task<> GetBundlesAsync(EBundlesSourceLocation) { return NextFrame(); }
    Task<> CheckForUpdateOperationAsync() { return NextFrame(); }
    Task<> DownloadFromServerOperationAsync() { return NextFrame(); }
    Task<> LoadFromCacheOperationAsync() { return NextFrame(); }
    Task<> DownloadServerMetadataAsync() { return NextFrame(); }
    Task<> IsConnectionToServerAvailableAsync(const Callback<bool>&) { return NextFrame(); }
    Task<> DownloadAssetBundleManifestFromServer() { return NextFrame(); }
    Task<> ChangeState(EState, const std::any&, const std::string&) { return NextFrame(); }
    Task<> SuccessfullOperation() { return {}; }
    Task<> FaildOperation() { return {}; }

    Signal<EState, std::any, std::string> OnStateChange;

private:
    Task<> LoadBundle(std::string name);

    AssetBundleManifest _manifest;
    BundleTable _loadedBundles;
    int _loadCounter = 0;
};

}  // namespace yumbo
