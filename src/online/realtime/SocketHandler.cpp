/*
 * Puts a WebSocketClient behind a small state machine for the main thread. The client's events are
 * posted there and move the state from Connecting to Open and Closed, while Close sets Closing in
 * between. _connected, _ended and _listenerWake resume whoever waits for the attempt, the end or
 * the next message. Outgoing texts wait in _sendPool until the connection opens, incoming ones in
 * _recievePool until they are taken.
 */
#include "online/realtime/SocketHandler.h"

#include <utility>

#include "engine/core/Callback.h"
#include "engine/core/Workers.h"
#include "online/transport/PeersInProcess.h"

namespace yumbo {
namespace {

constexpr std::chrono::milliseconds kAbortPatience{50};  // Enough for the close frame to leave.
constexpr std::size_t kMaxWaitingMessages = 4096;        // A peer that sends more is flooding.

// A function for another thread to call, which runs the callback on the main one.
template <class... Args>
auto Posted(Callback<Args...> callback) {
    // The mailbox is obtained when the listener is made, not when the other thread calls. The
    // arguments are copied into the posted job and so outlive that call.
    return [callback, mailbox = Mailbox()](Args... args) { mailbox.Post([=] { callback(args...); }); };
}

}  // namespace

// No connection exists yet, so its end counts as reached; otherwise a wait for the end before the
// first attempt would hang.
SocketHandler::SocketHandler(HttpOptions options) : _options(std::move(options)) { _ended.SetResult(); }

Task<std::optional<SocketError>> SocketHandler::ConnectAsync(const std::string& address) {
    _state = State::Connecting;
    _connected = {};
    _ended = {};
    try {
        const Url url = Url::Parse(address);
        // Must be set before the client is made, because Hold() reads it.
        _peer = {"The team channel to " + url.authority, PeersInProcess::AwaitsFrom(url)};
        _webSocket = std::make_unique<WebSocketClient>(url, _options, MakeListener(), Hold());
    } catch (const std::exception& error) {
        // A bad address takes the same posted route as a network failure, so the caller gets its
        // task before the result arrives.
        MakeListener().onEnded({SocketError{error.what()}});
    }
    return _connected.GetTask();
}

WebSocketClient::Listener SocketHandler::MakeListener() {
    return {Posted(Bind(this, &SocketHandler::OnOpened)), Posted(Bind(this, &SocketHandler::PoolRecievedMessage)),
            Posted(Bind(this, &SocketHandler::OnEnded))};
}

void SocketHandler::AttachMessage(std::string message) {
    if (IsOpen()) {
        _webSocket->Send(std::move(message), Hold());
    } else if (_state != State::Closing) {
        _sendPool.push_back(std::move(message));
    }
}

Task<std::optional<std::string>> SocketHandler::WaitForMessage() {
    if (_recievePool.empty() && IsOpen()) {
        // There is room for one waiter: a second call would replace _listenerWake, and the first
        // would not be woken.
        _listenerWake = {};
        co_await _listenerWake.GetTask();
    }
    // Being woken with an empty pool means that the connection has ended.
    if (_recievePool.empty()) co_return std::nullopt;
    std::string message = std::move(_recievePool.front());
    _recievePool.pop_front();
    co_return message;
}

void SocketHandler::CloseConnection() { Close(_options.closePatience); }

void SocketHandler::ForceAbort() {
    _recievePool.clear();
    Close(kAbortPatience);
}

void SocketHandler::Close(std::chrono::milliseconds patience) {
    // Passes while already Closing, so ForceAbort after CloseConnection still hands the client the
    // shorter patience.
    if (IsClose()) return;
    _state = State::Closing;
    // There is no client if its construction threw and the posted OnEnded has not run yet.
    if (_webSocket) _webSocket->Close(patience, Hold());
}

Workers::Busy SocketHandler::Hold() const { return Workers::MarkBusy({}, _peer.first, _peer.second); }

void SocketHandler::OnOpened() {
    // Close may have been called while this event was on its way; the state is then Closing and
    // must stay so.
    if (!IsConnecting()) return;
    // Set before the loop, because AttachMessage would otherwise put the texts back into the pool.
    // They are sent before _connected resumes its waiter, so they go ahead of what that one sends.
    _state = State::Open;
    for (std::string& message : std::exchange(_sendPool, {})) AttachMessage(std::move(message));
    _connected.SetResult();
}

void SocketHandler::PoolRecievedMessage(std::string message) {
    if (!IsOpen()) return;
    // With 4096 messages waiting, the next one ends the connection.
    if (_recievePool.size() >= kMaxWaitingMessages) return ForceAbort();
    _recievePool.push_back(std::move(message));
    // The old wake is taken out first, because the resumed waiter may call WaitForMessage again
    // and install a new one.
    std::exchange(_listenerWake, {}).SetResult();
}

void SocketHandler::OnEnded(SocketEnd end) {
    // Decided before the state changes below. An error while Connecting is the attempt's failure;
    // after Close the state is Closing, and the same error gives CalledOff.
    const SocketError connectFailure = IsConnecting() && end.error
                                           ? *end.error
                                           : SocketError{"Connecting was called off", SocketError::Kind::CalledOff};
    // _sendPool is left alone, so texts queued during a failed attempt go out with the next
    // connection.
    _state = State::Closed;
    _webSocket.reset();
    _recievePool.clear();

    // Copies, because whoever is resumed may start the next connection at once.
    const auto [listenerWake, connected, ended] = std::tuple(_listenerWake, _connected, _ended);
    listenerWake.SetResult();
    connected.SetResult(connectFailure);
    ended.SetResult(std::move(end));
}

}  // namespace yumbo
