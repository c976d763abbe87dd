/*
 * Connects one socket channel with the registered modules. The channel's events come out as the
 * public signals, requests go out as JSON text, and Dispatch parses each incoming text and hands
 * it to the module whose number it carries. Init has to precede StartService, which builds the
 * address from the settings, and a module has to be registered before its responses arrive, or
 * they are logged and dropped.
 */
#include "online/modular_realtime/RealTimeService.h"

#include "engine/core/Log.h"

namespace yumbo::modular {

RealTimeService::RealTimeService() : _channel({}, MakeEvents(), std::bind_front(&RealTimeService::Dispatch, this)) {}

ChannelEvents RealTimeService::MakeEvents() {
    // The signals are passed by reference, so listeners added after construction are heard too.
    return {
        .onConnect = std::ref(OnConnectedStablished),
        .onClose = std::ref(OnConnectionClosed),
        .onError = std::ref(OnErrorOccurred),
        .onAttempted =
            [this](const std::optional<SocketError>& failure) {
                Log::Info("Real-time connect: {}", failure ? failure->message : "no error");
                // A successful attempt raises nothing here, since onConnect reports it.
                if (failure) OnFailedToConnect();
            },
    };
}

void RealTimeService::RegisterModule(RealtimeBaseModule& module) {
    // emplace leaves an existing entry alone, so the first module with an id keeps receiving the
    // responses.
    if (!_registeredModules.emplace(module.ModuleId(), module).second) {
        Log::Error("ModuleId:{} has been registered before!", EnumName(module.ModuleId()));
    }
}

Task<> RealTimeService::StartService(std::stop_token cancellationToken) {
    return _channel.Run(fmt::format("{}:{}?Authorization=", _config._serverAddress, _config._port), cancellationToken);
}

Task<bool> RealTimeService::SendMessage(RealtimeRequest request) {
    std::string text = ToJsonText(request);
    Log::Info("Send:{}", text);
    _channel.Send(std::move(text));
    co_return true;
}

Task<> RealTimeService::Dispatch(std::string bytes) {
    const auto response = FromJsonText<RealtimeResponse>(bytes);
    Log::Info("Received:moduleId:{}, command:{}, data:{}", response.moduleId, response.command,
              json::Print(response.data));
    const auto module = _registeredModules.find(static_cast<Modules>(response.moduleId));
    // Awaiting the handler keeps Dispatch unfinished until the module is done with this response.
    if (module != _registeredModules.end()) co_await module->second->HandleResponse(response);
}

}  // namespace yumbo::modular
