#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct AssetBundleManifest;

// A version of 0 means that none is known.
struct ServerMetadata {
    float Version = 0;
};

struct StLocalMetadata {
    float Version = 0;
    std::vector<std::string> BundlesNames;
    std::vector<std::string> BundlesHashes;
};
RECORD(StLocalMetadata, Version, BundlesNames, BundlesHashes)

enum class EBundleVersionState { NewVersion, OldVersion, SameVersion };

// Which version of the bundles the server has, and which one is kept on the device.
class BundleVersions {
public:
    static std::filesystem::path LocalMetadataFileAddress();

    // The names and hashes of a manifest's bundles, without a version. Warns and gives nothing without a manifest.
    static std::optional<StLocalMetadata> GetAllAssetsFromManifest(const AssetBundleManifest* manifest);

    // Writes the file only; what has been loaded stays as it is. Warns and gives false on a failure.
    static bool SaveLocalMetadata(const StLocalMetadata& metadata);
    // False when the file is missing or damaged, or names no version.
    bool LoadLocalMetadata();
    std::optional<StLocalMetadata> GetLocalMetadata() const;

    void SetServerMetadata(ServerMetadata metadata) { _serverMetaData = metadata; }
    void SetServerBundleVersionIsNotAvailable() { _serverMetaData.Version = 0; }
    void SetLocalBundleVersionIsNotAvailable() { _localMetadata.Version = 0; }
    bool IsServerMetadataAvailable() const { return _serverMetaData.Version > 0; }
    bool IsLocalMetadataAvailable() const { return _localMetadata.Version > 0; }

    // What the server's version is, seen from the device.
    EBundleVersionState CheckForUpdate() const;

private:
    ServerMetadata _serverMetaData;
    StLocalMetadata _localMetadata;
};

}  // namespace yumbo
