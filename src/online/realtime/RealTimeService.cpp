/*
 * Sends and receives named messages over one SocketChannel. StartService builds the address and
 * runs the channel, which passes incoming texts to Dispatch one at a time and waits for the
 * handler before the next. Connection results reach the owner through ChannelEvents, not through a
 * return value.
 */
#include "online/realtime/RealTimeService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/locator/CServiceLocator.h"
#include "online/api/RealTimeMessage.h"

namespace yumbo {

// The channel holds a callback bound to this object, so the object must stay where it is. _channel
// is declared last and is thus destroyed before the table that Dispatch reads.
RealTimeService::RealTimeService(std::string uri, HttpOptions options, ChannelEvents events)
    : _serverUri(std::move(uri)),
      _channel(std::move(options), std::move(events), std::bind_front(&RealTimeService::Dispatch, this)) {
    CServiceLocator::Register<IRealTimeService>(this);
}

void RealTimeService::RegisterMethod(std::string methodName, Method method) {
    if (methodName.empty() || !method) return _channel.ReportError("A method needs a name and a handler");
    // An existing handler is not replaced: emplace leaves it in place and the second registration
    // throws.
    if (!_methodTable.emplace(methodName, std::move(method)).second) {
        throw std::invalid_argument("The method " + methodName + " is registered already");
    }
}

void RealTimeService::StartService(std::int64_t playerId, std::string sessionToken, std::string version,
                                   std::stop_token cancellationToken) {
    _channel.Run(fmt::format("{}?PlayerId={}&SessionToken={}&AppVersion={}", _serverUri, playerId,
                             PercentEncode(sessionToken), PercentEncode(version)),
                 cancellationToken);
}

// Encoded here and now: a message is tiny, and a detour over the workers could swap two of them.
Task<bool> RealTimeService::SendMessage(std::string methodName, std::string messageString) {
    _channel.Send(ToJsonText(RealTimeMessage{std::move(methodName), std::move(messageString)}));
    // True means handed to the channel, not delivered.
    co_return true;
}

Task<> RealTimeService::Dispatch(std::string bytes) {
    const auto message = FromJsonText<RealTimeMessage>(bytes);
    if (message.methodName.empty()) throw std::runtime_error("A message has no methodName");
    // A message with an unknown name is skipped, whereas an exception from here ends the
    // connection. Handlers may register further methods while they run, since inserting into a map
    // keeps its iterators valid.
    if (const auto method = _methodTable.find(message.methodName); method != _methodTable.end()) {
        co_await method->second(message.data);
    }
}

}  // namespace yumbo
