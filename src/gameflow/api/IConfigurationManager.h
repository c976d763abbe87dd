// Hands out the tuning assets of the board, items, score, power-ups and tutorials by name.
#pragma once

#include <string>

#include "framework/resources/IResourceManagement.h"

namespace yumbo {

class IConfigurationManager {
public:
    static constexpr const char* BundleName = "vantoconfigurationdata";

    virtual ~IConfigurationManager() = default;

    // Empty when the asset is missing.
    template <class T>
    auto GetConfigurationObject(const std::string& configName) {
        return Resources().LoadAsset<T>(BundleName, configName);
    }

    template <class T>
    auto GetConfigurationObjectAsycn(const std::string& configName) {
        return Resources().LoadAssetAsync<T>(BundleName, configName);
    }

private:
    virtual IResourceManagement& Resources() = 0;
};

}  // namespace yumbo
