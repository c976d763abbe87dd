// Fetches the products that the server owes the player, and grants them one by one.
#pragma once

#include "engine/core/Task.h"

namespace yumbo {

class ICompensationController {
public:
    virtual ~ICompensationController() = default;

    // Called once by the application root.
    virtual void Initialize() = 0;
    virtual Task<> GetCompensations() = 0;
};

}  // namespace yumbo
