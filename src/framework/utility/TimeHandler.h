#pragma once

#include "framework/locator/CServiceLocator.h"
#include "framework/utility/ITimeHandler.h"

namespace yumbo {

// The world's own clock as ITimeHandler.
class TimeHandler : public Object, public ITimeHandler {
public:
    TimeHandler() { CServiceLocator::Register<ITimeHandler>(this); }

    DateTime Now() const override { return DateTime::UtcNow(); }
};

}  // namespace yumbo
