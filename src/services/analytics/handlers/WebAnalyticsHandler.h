// The place kept for a web-collect analytics service. It takes no reports, and the facade does not make one.
#pragma once

#include "services/analytics/IAnalyticsHandler.h"

namespace yumbo {

class WebAnalyticsHandler final : public IAnalyticsHandler {
public:
    bool IsReady() const override { return _isReady; }
    void Init(std::string_view) override { _isReady = true; }

private:
    bool _isReady = false;
};

}  // namespace yumbo
