// Serves the configuration bundle through resource management. It caches nothing itself.
#pragma once

#include "engine/core/Object.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IConfigurationManager.h"

namespace yumbo {

class ConfigurationManager final : public Object, public IConfigurationManager {
public:
    ConfigurationManager() { CServiceLocator::Register<IConfigurationManager>(this); }

private:
    IResourceManagement& Resources() override { return Service<IResourceManagement>(); }
};

}  // namespace yumbo
