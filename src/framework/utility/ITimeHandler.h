#pragma once

#include "engine/core/DateTime.h"

namespace yumbo {

// A clock that can be handed round as a service.
class ITimeHandler {
public:
    virtual ~ITimeHandler() = default;

    // In UTC.
    virtual DateTime Now() const = 0;
};

}  // namespace yumbo
