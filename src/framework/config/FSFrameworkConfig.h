/*
 * Holds the record that describes a build, with its version, target shop, ad and log switches, and
 * the name of its game manager class. GameManagerType looks that name up among the known classes.
 */
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Record.h"
#include "framework/utility/Reflection.h"
#include "market/api/MarketType.h"

namespace yumbo {

enum class EBuildType { None, DEVELOPMENT, DEVELOPMENT_RELEASE, PUBLIC_RELEASE };
// Repeats the enum's values by name, so a value added or renamed above has to be changed here as
// well.
NAMED_ENUM(EBuildType, None, DEVELOPMENT, DEVELOPMENT_RELEASE, PUBLIC_RELEASE)

// Describes a build: the built-in resource "FrameworkConfig". It is for tools; the running game does not consult it.
struct FSFrameworkConfig {
    bool _dontStartFramework = false;
    std::string _gameManagerTypeName;
    std::string _gameManagerConfigBundleName;
    std::string _gameManagerConfigAssetName;
    // A separate number from _bundleVersionCode; neither is worked out from the other here.
    float _bundleVersion = 0;
    int _bundleVersionCode = 0;
    EBuildType _buildType = EBuildType::None;
    MarketType _shopType = MarketType::None;
    bool _useAdMediation = false;
    bool _useSecondAdNetwork = false;
    bool _useThirdAdNetwork = false;
    bool _log = false;
    bool _logWarning = false;
    bool _logError = false;
    bool _logException = false;
    std::string _currentGameUniqueSymbol;
    bool _assetBundleSimulation = false;
    std::string _backendSymbol;

    // Null unless the catalogue has a class of that name.
    const std::type_info* GameManagerType() const { return CUtilities::GetAssembly().Find(_gameManagerTypeName); }
};
// Lists the fields again by name, so a renamed or removed field must be changed here too.
RECORD(FSFrameworkConfig, _dontStartFramework, _gameManagerTypeName, _gameManagerConfigBundleName,
       _gameManagerConfigAssetName, _bundleVersion, _bundleVersionCode, _buildType, _shopType, _useAdMediation,
       _useSecondAdNetwork, _useThirdAdNetwork, _log, _logWarning, _logError, _logException, _currentGameUniqueSymbol,
       _assetBundleSimulation, _backendSymbol)

}  // namespace yumbo
