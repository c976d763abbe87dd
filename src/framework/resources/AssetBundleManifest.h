#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yumbo {

// The list of bundles. It is derived from the asset store, so it cannot fall out of step with the content.
struct AssetBundleManifest {
    static AssetBundleManifest OfShippedBundles();

    // 32 hexadecimal digits that change when the bundle gains or loses an asset.
    static std::string GetAssetBundleHash(std::string_view bundleName);

    std::vector<std::string> bundleNames;  // in lower case
};

}  // namespace yumbo
