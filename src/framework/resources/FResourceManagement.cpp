/*
 * Serves as the registered entry point to the game's content and hands bundle work to its
 * FBundlesManagement member. The load templates of the interface call GetBundleFromLoadedBundles
 * first, then load from the bundle and come back here to report a missing asset or the time taken.
 * The server-path calls are passed on to the same member.
 */
#include "framework/resources/FResourceManagement.h"

#include "framework/locator/CServiceLocator.h"
#include "framework/logging/CLog.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {

IResourceManagement& Resources() { return Service<IResourceManagement>(); }

FResourceManagement::FResourceManagement() {
    // Resources() finds this object through the locator. The bundle member is built before this
    // body runs, so its loads have already been started.
    CServiceLocator::Register<IResourceManagement>(this);
    Log::Info("FBundlesManagement");
}

void FResourceManagement::Initialization() {
    // The total is read when the task runs, so loads that end before then are still included.
    Tasks().DoNextFrame(Bind(this, [this] { Log::Info("Total loading bundle time: {}", _totalTime); }));
}

const AssetBundle* FResourceManagement::GetBundleFromLoadedBundles(std::string_view bundleName) {
    // The table is keyed in lower case, so "LevelData" and "leveldata" reach the same bundle.
    const std::string name = StringExtensions::ToLower(bundleName);
    // This has to precede the lookup, as it may add the entry that is searched for.
    _bundlesManagement.LoadIfUnlisted(name);

    const auto& bundles = _bundlesManagement.LoadedBundles();
    const auto entry = bundles.find(name);
    if (entry == bundles.end()) {
        Log::Warning("{}Bundle(<b>{}</b>) dose not exist in loaded bundles list.", LOG_TAG, bundleName);
        return nullptr;
    }
    // An entry without a bundle gives null with no warning here. The pointer leads into the map:
    // adding bundles keeps it valid, but clearing this entry does not.
    return entry->second ? &*entry->second : nullptr;
}

Task<> FResourceManagement::PrepareAsync(ResourceManagementConfiguration config) {
    return _bundlesManagement.PrepareBundles(config.BundlesConfig);
}

// Any state other than Successfull counts as Faild, including None, which GetState gives when the
// server path has not run.
EResourcePreprationResult FResourceManagement::GetPreprationResult() const {
    return _bundlesManagement.GetState() == EState::Successfull ? EResourcePreprationResult::Successfull
                                                                : EResourcePreprationResult::Faild;
}

bool FResourceManagement::SetUserInputResult(EUserInputResult result) {
    _bundlesManagement.SetUserInputResult(result);
    // True says only that the call was passed on; it tells nothing about its effect.
    return true;
}

bool FResourceManagement::AddListenerToBundlesManagement(StateChangeDelegate listener) {
    _bundlesManagement.OnStateChange.Add(listener);
    return true;
}

bool FResourceManagement::RemoveListenerFromBundlesManagement(StateChangeDelegate listener) {
    _bundlesManagement.OnStateChange.Remove(listener);
    return true;
}

// Reached only when the bundle was found but the asset was not.
void FResourceManagement::ReportMissing(std::string_view bundleName, std::string_view assetName) {
    Log::Warning("{} Loading asset(<b>{}</b>) from bundle(<b>{}</b>) <b>failed</b>!", LOG_TAG, assetName, bundleName);
}

void FResourceManagement::ReportAsyncLoad(std::string_view bundleName, std::string_view assetName, bool isFound,
                                          double seconds) {
    // Time is added before the check, so failed loads count too. Two loads that wait through the
    // same 0.5 seconds add 1.0.
    _totalTime += static_cast<float>(seconds);
    if (isFound) return;
    CLog::Warning(fmt::format("Loading asset(<b>{0}</b>) from bundle(<b>{1}</b>) <b>failed</b> because {0} does not "
                              "exist in {1}!",
                              assetName, bundleName),
                  nullptr, LOG_TAG);
}

}  // namespace yumbo
