#pragma once

#include "framework/resources/FBundlesManagement.h"
#include "framework/resources/IResourceManagement.h"

namespace yumbo {

// Starts loading every bundle when it is made. The application root owns it, and awaits WaitForLoadingBoundles before
// it asks for any asset.
class FResourceManagement : public Object, public IResourceManagement {
public:
    static constexpr std::string_view LOG_TAG = "<color=green><b>[Resource Management]</b></color>";

    FResourceManagement();

    Task<> WaitForLoadingBoundles() { return _bundlesManagement.PrepareSteramingBundles(); }
    // Logs, in the next frame, how long asynchronous loads have been waited for.
    void Initialization();

    const AssetBundle* GetBundleFromLoadedBundles(std::string_view bundleName) override;

    Task<> PrepareAsync(ResourceManagementConfiguration config) override;
    EResourcePreprationResult GetPreprationResult() const override;
    bool SetUserInputResult(EUserInputResult result) override;
    bool AddListenerToBundlesManagement(StateChangeDelegate listener) override;
    bool RemoveListenerFromBundlesManagement(StateChangeDelegate listener) override;

private:
    void ReportMissing(std::string_view bundleName, std::string_view assetName) override;
    void ReportAsyncLoad(std::string_view bundleName, std::string_view assetName, bool isFound,
                         double seconds) override;

    FBundlesManagement _bundlesManagement;
    float _totalTime = 0;  // seconds; waits that overlap are all counted
};

}  // namespace yumbo
