/*
 * Compares the bundle version on the server with the one on the device, and reads and writes the
 * device's record as JSON. LoadLocalMetadata fills the local side and SetServerMetadata the server
 * side; CheckForUpdate then compares the two. A version of 0 runs through all of this as the mark
 * for "unknown".
 */
#include "framework/resources/BundleVersions.h"

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "framework/resources/FBundlesManagement.h"

namespace yumbo {

std::filesystem::path BundleVersions::LocalMetadataFileAddress() {
    return Device::DataFolder() / "AssetBundle" / "localbundlesmetadata.json";
}

std::optional<StLocalMetadata> BundleVersions::GetAllAssetsFromManifest(const AssetBundleManifest* manifest) {
    if (!manifest) {
        Log::Warning(
            "{} Can not get all assets from asset bundle manifest because asset bundle manifest object is null!",
            FBundlesManagement::LOG_TAG);
        return std::nullopt;
    }
    // Version stays 0 here. The caller has to set it before saving, or LoadLocalMetadata will
    // report the saved file as unavailable.
    StLocalMetadata contents{.BundlesNames = manifest->bundleNames};
    for (const std::string& name : manifest->bundleNames) {
        // Hashes are added in the order of the names, so the same index in both lists means the
        // same bundle.
        contents.BundlesHashes.push_back(AssetBundleManifest::GetAssetBundleHash(name));
    }
    return contents;
}

bool BundleVersions::SaveLocalMetadata(const StLocalMetadata& metadata) {
    try {
        files::WriteAtomically(LocalMetadataFileAddress(), ToJsonText(metadata));
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("{} Save local meta data into the storage encounter and exception. {}",
                     FBundlesManagement::LOG_TAG, failure.what());
        return false;
    }
}

bool BundleVersions::LoadLocalMetadata() {
    const std::string text = files::Read(LocalMetadataFileAddress()).value_or("");
    // A failed load also replaces what was held before, leaving a default record with version 0.
    _localMetadata = TryFromJsonText<StLocalMetadata>(text).value_or(StLocalMetadata{});
    return IsLocalMetadataAvailable();
}

std::optional<StLocalMetadata> BundleVersions::GetLocalMetadata() const {
    return IsLocalMetadataAvailable() ? std::optional(_localMetadata) : std::nullopt;
}

// Local 1.0 against server 1.5 gives NewVersion. An unknown version takes part as 0, so an unknown
// server looks like OldVersion and two unknowns like SameVersion; check availability first.
EBundleVersionState BundleVersions::CheckForUpdate() const {
    if (_localMetadata.Version < _serverMetaData.Version) return EBundleVersionState::NewVersion;
    if (_localMetadata.Version > _serverMetaData.Version) return EBundleVersionState::OldVersion;
    return EBundleVersionState::SameVersion;
}

}  // namespace yumbo
