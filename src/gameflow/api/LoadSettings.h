#pragma once

#include "engine/core/Log.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IConfigurationManager.h"

namespace yumbo {

// A copy of the settings asset named `T::AssetName`. A missing one is logged and gives the defaults.
template <class T>
T LoadSettings() {
    if (const auto asset = Service<IConfigurationManager>().GetConfigurationObject<T>(T::AssetName)) return *asset;
    Log::Error("{} is null", T::AssetName);
    return {};
}

}  // namespace yumbo
