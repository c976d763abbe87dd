/*
 * Loads the bundles listed in the manifest and keeps them in a table by name. The constructor
 * starts one LoadBundle per name, and a shared counter tells PrepareSteramingBundles when they
 * have all ended. LoadIfUnlisted adds later bundles without a wait.
 */
#include "framework/resources/FBundlesManagement.h"

#include <algorithm>

namespace yumbo {
namespace {

constexpr std::string_view kStreamingBundle = "streaming";

}  // namespace

FBundlesManagement::FBundlesManagement(AssetBundleManifest manifest) : _manifest(std::move(manifest)) {
    if (_manifest.bundleNames.empty()) Log::Warning("{} Can not load manifest from streaming asset folder.", LOG_TAG);
    for (const std::string& name : _manifest.bundleNames) LoadBundle(name);
}

Task<> FBundlesManagement::PrepareSteramingBundles() {
    co_await Until([this] { return _loadCounter == 0; });
}

void FBundlesManagement::AddAssetBundle(const std::string& name, std::optional<AssetBundle> bundle) {
    _loadedBundles.try_emplace(name, std::move(bundle));
}

void FBundlesManagement::LoadIfUnlisted(const std::string& name) {
    // A listed bundle is left to LoadBundle, even while that is still waiting, so its entry may
    // not exist yet.
    if (std::ranges::count(_manifest.bundleNames, name) > 0 || !Assets::HasBundle(name)) return;
    _manifest.bundleNames.push_back(name);
    AddAssetBundle(name, AssetBundle(name));
}

void FBundlesManagement::ClearLoadedBundlesExceptStreamingBundles() {
    // The names stay in the manifest, so LoadIfUnlisted does not bring a cleared bundle back.
    std::erase_if(_loadedBundles, [](const auto& entry) { return entry.first != kStreamingBundle; });
}

void FBundlesManagement::ResolveServerAddresses(const BundlesConfiguration& config) const {
    if (!config.IsValid()) Log::Warning("{} Bundles Configuration is not valid.", LOG_TAG);
}

// The name is taken by value because the coroutine still uses it after the wait. The counter goes
// up before that wait and down only after the entry is in the table.
Task<> FBundlesManagement::LoadBundle(std::string name) {
    ++_loadCounter;
    co_await NextFrame();
    AddAssetBundle(name, Assets::HasBundle(name) ? std::optional(AssetBundle(name)) : std::nullopt);
    --_loadCounter;
}

}  // namespace yumbo
