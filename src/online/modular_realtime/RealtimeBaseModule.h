// One area of the module-based real-time server: it sends that area's commands and handles its responses.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "online/modular_realtime/IRealTimeService.h"
#include "online/modular_realtime/RealtimeRecords.h"

namespace yumbo::modular {

class RealtimeBaseModule : public Object {
public:
    virtual Modules ModuleId() const = 0;
    virtual Task<> HandleResponse(RealtimeResponse response) = 0;

    void Init(IRealTimeService& realTimeService) {
        _realTimeService = realTimeService;
        realTimeService.RegisterModule(*this);
    }

    // False, and nothing is sent, while there is no connection.
    Task<bool> SendRequest(std::uint8_t command, Json data) {
        if (!_realTimeService || !_realTimeService->IsStarted()) co_return false;
        co_return co_await _realTimeService->SendMessage(
            {static_cast<std::uint8_t>(ModuleId()), command, std::move(data)});
    }

private:
    Ref<IRealTimeService> _realTimeService;
};

}  // namespace yumbo::modular
