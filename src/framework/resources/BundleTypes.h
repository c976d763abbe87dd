#pragma once

// The vocabulary of the path for bundles kept on a server. This game ships all its bundles and never starts that path.

#include <any>
#include <string>

#include "engine/core/Callback.h"

namespace yumbo {

enum class EState {
    None,
    DownloadFromServer,
    LoadFromCache,
    WaitingForUserInput,
    CheckingForUpdate,
    Successfull,
    Failed
};
enum class EUserInputResult { None, Retry, Quit, DownloadFromServer };
enum class EDownloadException { DownloadFromServer, LoadFromCache };
enum class EResourcePreprationResult { Successfull, Faild };

// The state, its data and a message.
using StateChangeDelegate = Callback<EState, std::any, std::string>;

struct BundlesConfiguration {
    std::string RootFolderAddress;
    std::string ServerIP;

    bool IsValid() const { return !RootFolderAddress.empty(); }
};

struct ResourceManagementConfiguration {
    BundlesConfiguration BundlesConfig;

    bool IsValid() const { return BundlesConfig.IsValid(); }
};

struct StDownloadProgressData {
    float TotalProgress = 0;

    std::string ToString() const { return fmt::format("Progress = {}", TotalProgress); }
};

}  // namespace yumbo
