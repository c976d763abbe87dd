// The connection that the modules of the module-based real-time client share.
#pragma once

#include <stop_token>

#include "engine/core/Task.h"

namespace yumbo::modular {

class RealtimeBaseModule;
struct RealtimeRequest;

class IRealTimeService {
public:
    virtual ~IRealTimeService() = default;

    virtual bool IsStarted() const = 0;
    virtual bool IsStarting() const = 0;
    // A second module with the same id is logged and ignored.
    virtual void RegisterModule(RealtimeBaseModule& module) = 0;
    // Over when the attempt has failed or the connection has ended.
    virtual Task<> StartService(std::stop_token cancellationToken) = 0;
    virtual Task<> StopService() = 0;
    // True once queued.
    virtual Task<bool> SendMessage(RealtimeRequest request) = 0;
};

}  // namespace yumbo::modular
