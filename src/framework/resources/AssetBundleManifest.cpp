/*
 * Builds the bundle list and the bundle hashes from what the asset store holds at the time of the
 * call.
 */
#include "framework/resources/AssetBundleManifest.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/nil_generator.hpp>
#include <fmt/format.h>

#include "engine/scene/Assets.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {

AssetBundleManifest AssetBundleManifest::OfShippedBundles() {
    AssetBundleManifest manifest;
    for (const std::string& name : Assets::Bundles()) manifest.bundleNames.push_back(StringExtensions::ToLower(name));
    return manifest;
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) {
    // Only names go in: a bundle "a" with assets x and y hashes "a:x,y". Editing an asset under
    // the same name therefore leaves the hash unchanged.
    const std::string contents = fmt::format("{}:{}", bundleName, fmt::join(Assets::Names(bundleName), ","));
    const boost::uuids::uuid hash = boost::uuids::name_generator_sha1(boost::uuids::nil_uuid())(contents);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace yumbo
