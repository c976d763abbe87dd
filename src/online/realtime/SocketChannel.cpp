/*
 * Takes one connection from the attempt to its end. Run connects, starts DispatchLoop alongside,
 * and waits for the socket and then for the loop before it reports the end. A stop or a throwing
 * dispatcher closes the socket, and Run then comes to its end by the usual path.
 */
#include "online/realtime/SocketChannel.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/HttpStatusCode.h"
#include "online/realtime/SocketHandler.h"
#include "online/transport/WireText.h"

namespace yumbo {

SocketChannel::SocketChannel(HttpOptions options, ChannelEvents events, Dispatcher dispatch)
    : _events(std::move(events)),
      _dispatch(std::move(dispatch)),
      _socketHandler(std::make_unique<SocketHandler>(std::move(options))) {}

Task<> SocketChannel::Run(std::string address, std::stop_token cancellationToken) {
    if (_isStarted || !_socketHandler->IsClose()) co_return;

    const std::optional<SocketError> failure = co_await _socketHandler->ConnectAsync(address);
    // A cancelled attempt raises no event at all, and the token is not looked at again after this
    // point.
    if (cancellationToken.stop_requested()) co_return _socketHandler->ForceAbort();
    _events.onAttempted(failure);
    if (failure) co_return ReportFailedAttempt(*failure);

    _isStarted = true;
    const Task<> dispatching = DispatchLoop();
    Guarded(_events.onConnect);
    const SocketEnd end = co_await _socketHandler->ProcessSocket();
    // The last handler may still be busy after the socket has ended. _isStarted stays true until
    // it is done, which keeps a second Run out.
    co_await dispatching;
    // Cleared before the events, so that onClose may start the next Run.
    _isStarted = false;

    if (end.error) ReportError(end.error->message);
    // A close description of "4001" gives 4001; an empty one or plain words give 0.
    _events.onClose(ReadNumber<int>(end.closeDescription).value_or(0));
}

void SocketChannel::ReportFailedAttempt(const SocketError& failure) const {
    // A called-off attempt is no error, so it reports just the close.
    if (failure.kind == SocketError::Kind::CalledOff) return _events.onClose(0);
    ReportError(failure.message);
    const bool isRefused = failure.kind == SocketError::Kind::UpgradeRefused;
    _events.onClose(static_cast<int>(isRefused ? HttpStatusCode::Unauthorized : HttpStatusCode::NotFound));
}

Task<> SocketChannel::DispatchLoop() {
    try {
        while (std::optional<std::string> message = co_await _socketHandler->WaitForMessage()) {
            co_await _dispatch(std::move(*message));
        }
    } catch (const std::exception& error) {
        // Aborting comes first: it drops the waiting messages and lets ProcessSocket in Run
        // finish.
        _socketHandler->ForceAbort();
        ReportError(error.what());
    }
}

// It waits for the socket and not for the dispatch loop, because a message's handler may be the one who stops.
Task<> SocketChannel::StopAsync() {
    _socketHandler->ForceAbort();
    co_await _socketHandler->ProcessSocket();
}

}  // namespace yumbo
