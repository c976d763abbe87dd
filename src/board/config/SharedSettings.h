#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "board/api/BoardServices.h"
#include "engine/core/Local.h"
#include "gameflow/api/IConfigurationManager.h"

namespace yumbo {

// The one settings asset of type T, loaded at its first use and then kept. Throws if there is no such asset.
template <class T>
const T& SharedSettings(const char* name = T::kAssetName) {
    auto& settings = Local<std::shared_ptr<const T>>();
    if (!settings) settings = BoardServices::Configuration().GetConfigurationObject<T>(name);
    if (!settings) throw std::runtime_error(std::string("The settings asset is missing: ") + name);
    return *settings;
}

}  // namespace yumbo
