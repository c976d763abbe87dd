// The game's configuration asset, loaded once by the application root.
#pragma once

#include <string>

#include "framework/config/FSGameManagerConfig.h"
#include "gameflow/camera/CameraConfigs.h"

namespace yumbo {

struct STReleaseServerConfiguration {
    std::string RootFolderAddress;
};
RECORD(STReleaseServerConfiguration, RootFolderAddress)

struct FSVantoGameManagerConfig : FSGameManagerConfig {
    CameraConfigs _cameraConfigs;
    STReleaseServerConfiguration _releaseServerConfig;
};
RECORD(FSVantoGameManagerConfig, _cameraConfigs, _releaseServerConfig)

}  // namespace yumbo
