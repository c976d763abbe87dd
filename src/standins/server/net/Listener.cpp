/*
 * Runs the accept loop, the tick and a coroutine for each connection on one io_context thread, so
 * the handler, the seats and the channels share their state without locks. A connection takes a
 * seat, goes through the TLS handshake if there is a certificate, and reads one request. That
 * request gets one reply and the connection ends, or it becomes a channel, which has a coroutine
 * that reads and another that empties its outbox. Slow work goes to a thread pool, which posts the
 * follow-up back to that thread.
 */
#include "standins/server/net/Listener.h"

#include <atomic>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>
#include <sys/socket.h>

#include "framework/utility/StringExtensions.h"
#include "online/transport/PeersInProcess.h"
#include "standins/server/net/AddressKey.h"
#include "standins/server/net/Seats.h"

namespace yumbo::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

constexpr auto kLingerLimit = 2s;
constexpr auto kTickPeriod = 200ms;
constexpr std::size_t kMaxUnsentMessages = 1024;  // A peer that leaves more unread is dropped.

// How long a peer may take to send its request, and how many took longer, shared by the listener's connections.
struct Limits {
    std::chrono::seconds head;
    std::chrono::seconds exchange;
    // Atomic because the listener's thread counts while another thread may be reading the total.
    std::atomic<std::size_t> slowSendersLetGo = 0;

    void Count(beast::error_code failed) {
        if (failed == beast::error::timeout) ++slowSendersLetGo;
    }
};

// Copies what it needs and leaves the message whole, since an upgrade still hands that message to
// the WebSocket accept.
Request ToRequest(const HttpRequest& message, std::string peer) {
    Request request{.method = Method::Other,
                    .target = std::string(message.target()),
                    .body = message.body(),
                    .peer = std::move(peer)};
    if (message.method() == http::verb::get) request.method = Method::Get;
    if (message.method() == http::verb::post) request.method = Method::Post;
    for (const auto& field : message) {
        // Names are lowered for Request::Header, and emplace keeps the first of two fields with
        // the same name.
        request.headers.emplace(StringExtensions::ToLower(std::string(field.name_string())), field.value());
    }
    return request;
}

std::string ToWire(const Reply& reply) {
    const auto code = static_cast<unsigned>(reply.status);
    const http::status known = http::int_to_status(code);
    const std::string phrase = known == http::status::unknown ? "Refused" : std::string(http::obsolete_reason(known));
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", code,
                       phrase, reply.contentType, reply.body.size(), reply.body);
}

// Status is a scoped enum over int, so it holds these codes though it does not name them.
// NOLINTBEGIN(clang-analyzer-optin.core.EnumCastOutOfRange)
Status StatusOf(beast::error_code unreadable) {
    // A body beyond kMaxBodyBytes gives 413, a head beyond kMaxHeaderBytes gives 431, and any
    // other error gives 400.
    if (unreadable == http::error::body_limit) return static_cast<Status>(http::status::payload_too_large);
    if (unreadable == http::error::header_limit) {
        return static_cast<Status>(http::status::request_header_fields_too_large);
    }
    return Status::BadRequest;
}
// NOLINTEND(clang-analyzer-optin.core.EnumCastOutOfRange)

template <class Stream>
class Channel : public IChannel {
public:
    Channel(Stream stream, Seats::Seat seat, std::chrono::seconds headLimit, std::string key)
        : _socket(std::move(stream)),
          _seat(std::move(seat)),
          _senderSleep(_socket.get_executor()),
          _key(std::move(key)),
          _inProcess(PeersInProcess::JoinChannel(_key)) {
        // The WebSocket layer keeps its own timeouts, and the deadline left over from the request
        // would cut a healthy channel.
        beast::get_lowest_layer(_socket).expires_never();
        // Never due by itself: cancelling the wait is how Send, Close and the end of Run wake
        // SendAll.
        _senderSleep.expires_at(asio::steady_timer::time_point::max());
        auto limits = websocket::stream_base::timeout::suggested(beast::role_type::server);
        limits.handshake_timeout = headLimit;  // Also how long a closing channel waits for the peer's goodbye.
        limits.keep_alive_pings = true;
        _socket.set_option(limits);
        _socket.read_message_max(Listener::kMaxMessageBytes);
        _socket.binary(true);
    }

    // A game of this process hears of the channel's opening only once the handler has had its say.
    static awaitable<void> Run(std::shared_ptr<Channel> self, Request upgrade, HttpRequest message, IHandler& handler) {
        PeersInProcess::Sending(self->_key);
        // A failed accept throws and ends the coroutine here, so OnClosed is only called for a
        // channel that OnOpened has seen.
        co_await self->_socket.async_accept(message, use_awaitable);
        asio::co_spawn(self->_socket.get_executor(), SendAll(self), asio::detached);
        handler.OnOpened(self, upgrade);
        PeersInProcess::Handled(self->_key);
        while (true) {
            beast::flat_buffer buffer;
            beast::error_code ended;
            co_await self->_socket.async_read(buffer, asio::redirect_error(use_awaitable, ended));
            if (ended) break;
            // After Close the reading goes on, because the peer's goodbye arrives through it, but
            // the handler gets no more messages.
            if (!self->_closeReason) handler.OnMessage(*self, beast::buffers_to_string(buffer.data()));
            PeersInProcess::Handled(self->_key);
        }
        // Set before the cancel, so that SendAll finds it on waking and lets go of its share of
        // the channel.
        self->_isEnded = true;
        self->_senderSleep.cancel();
        handler.OnClosed(*self);
        self->_inProcess.reset();
    }

    void Send(std::string message) override {
        if (_closeReason) return;
        // With 1024 messages waiting, the next one is not queued: the socket is closed, the
        // pending read fails, and Run then calls OnClosed.
        if (_outbox.size() >= kMaxUnsentMessages) return Drop();
        PeersInProcess::Sending(_key);
        _outbox.push_back(std::move(message));
        _senderSleep.cancel();
    }

    // Its close, as its drop, is on its way to the game until the game has heard it.
    void Close(Status reason) override {
        if (!_closeReason) PeersInProcess::Sending(_key);
        _closeReason = std::to_string(static_cast<int>(reason));
        // Gives the channel's place back at once and lets a newcomer take the seat while the
        // goodbye is still on its way.
        _seat.Set(Seats::Use::Waiting);
        _senderSleep.cancel();
    }

private:
    void Drop() {
        PeersInProcess::Sending(_key);
        beast::get_lowest_layer(_socket).close();
    }

    // The only coroutine that sends messages or starts the close, so the two never overlap, which
    // Beast forbids. The outbox is emptied before the close reason is looked at, so what was sent
    // before Close goes out first. A failed write ends it by an exception; telling the handler is
    // left to Run.
    static awaitable<void> SendAll(std::shared_ptr<Channel> self) {
        while (!self->_isEnded) {
            if (!self->_outbox.empty()) {
                // The message stays in the deque until it is written, since the buffer only points
                // at it; push_back on a deque leaves that reference valid.
                co_await self->_socket.async_write(asio::buffer(self->_outbox.front()), use_awaitable);
                self->_outbox.pop_front();
            } else if (self->_closeReason) {
                const websocket::close_reason reason(websocket::close_code::normal, *self->_closeReason);
                co_return co_await self->_socket.async_close(reason, use_awaitable);
            } else {
                beast::error_code woken;
                // The error is ignored, as a cancelled wait is the signal. Nothing can slip in
                // between the checks above and this wait, since all of it runs on one thread.
                co_await self->_senderSleep.async_wait(asio::redirect_error(use_awaitable, woken));
            }
        }
    }

    websocket::stream<Stream, false> _socket;
    Seats::Seat _seat;
    asio::steady_timer _senderSleep;
    std::deque<std::string> _outbox;
    std::optional<std::string> _closeReason;
    bool _isEnded = false;
    const std::string _key;            // Of PeersInProcess.
    std::shared_ptr<void> _inProcess;  // This end of the channel, until it has closed.
};

// Closing a socket that holds unread bytes resets it, and the peer may then lose the answer.
awaitable<void> Linger(beast::tcp_stream& stream) {
    // Tells the peer that the answer is complete, while what it still sends is read and thrown
    // away until it closes or two seconds in all have passed.
    stream.socket().shutdown(tcp::socket::shutdown_send);
    stream.expires_after(kLingerLimit);
    std::array<char, 4096> unread{};
    for (beast::error_code ended; !ended;) {
        co_await stream.async_read_some(asio::buffer(unread), asio::redirect_error(use_awaitable, ended));
    }
}

std::string PeerOf(beast::tcp_stream& stream) {
    beast::error_code gone;
    const tcp::endpoint peer = stream.socket().remote_endpoint(gone);
    return gone ? "" : AddressKey(peer.address().to_string());
}

// The handler's reply, which may come later.
awaitable<Reply> Ask(IHandler& handler, const Request& request) {
    // Shared by the coroutine and the callback, so a callback kept past the end of the connection
    // still has somewhere to put its reply.
    struct Answer {
        std::optional<Reply> reply;
        asio::steady_timer arrived;
    };
    const auto answer = std::make_shared<Answer>(
        Answer{{}, asio::steady_timer(co_await asio::this_coro::executor, asio::steady_timer::time_point::max())});
    handler.OnRequest(request, [answer](Reply reply) {
        answer->reply = std::move(reply);
        answer->arrived.cancel();
    });
    // The handler may answer within OnRequest, before anything waits; the reply is then already
    // there and the wait is skipped.
    while (!answer->reply) {
        beast::error_code woken;
        co_await answer->arrived.async_wait(asio::redirect_error(use_awaitable, woken));
    }
    co_return std::move(*answer->reply);
}

// One request to a connection, whose deadline is at first that of the request's head. A network failure simply ends the
// coroutine.
template <class Stream>
awaitable<void> Serve(Stream stream, IHandler& handler, Seats::Seat seat, Limits& limits) {
    beast::tcp_stream& connection = beast::get_lowest_layer(stream);
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    parser.header_limit(Listener::kMaxHeaderBytes);
    parser.body_limit(Listener::kMaxBodyBytes);
    beast::error_code unreadable;
    // The head is read alone, under the deadline set in Connect; only a whole head earns the
    // longer limit for the body.
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(use_awaitable, unreadable));
    if (!unreadable && !parser.is_done()) {
        connection.expires_after(limits.exchange);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, unreadable));
    }
    limits.Count(unreadable);
    // No answer for a peer that left without a request or ran out of time; other errors are
    // answered through StatusOf.
    if (unreadable == http::error::end_of_stream || unreadable == beast::error::timeout) co_return;
    // From here on no newcomer can take the seat, since Seats cuts only those that are Waiting.
    seat.Set(Seats::Use::Busy);

    Request request = ToRequest(parser.get(), PeerOf(connection));
    std::optional<Reply> reply;
    if (unreadable) {
        reply = Reply{StatusOf(unreadable)};
    } else if (!websocket::is_upgrade(parser.get())) {
        reply = co_await Ask(handler, request);
    } else if (seat.TakeChannel()) {
        beast::error_code gone;
        // Read before the stream is moved into the channel, because the connection reference
        // points into that stream.
        const tcp::endpoint peer = connection.socket().remote_endpoint(gone);
        auto channel =
            std::make_shared<Channel<Stream>>(std::move(stream), std::move(seat), limits.head,
                                              PeersInProcess::ChannelKey(peer.address().to_string(), peer.port()));
        co_return co_await Channel<Stream>::Run(std::move(channel), std::move(request), parser.release(), handler);
    } else {
        reply = Reply{Status::ServiceUnavailable};
    }
    const std::string answer = ToWire(*reply);
    // The time spent in Ask may have used up the earlier deadline, so the answer gets a fresh one.
    connection.expires_after(limits.exchange);
    co_await asio::async_write(stream, asio::buffer(answer), use_awaitable);
    seat.Set(Seats::Use::Waiting);
    co_await Linger(connection);
}

}  // namespace

class Listener::Loop {
public:
    Loop(const ListenOptions& options, IHandler& handler)
        : _handler(handler), _limits{.head = options.headLimit, .exchange = options.exchangeLimit} {
        if (!options.certificate.empty()) {
            _tls.emplace(asio::ssl::context::tls_server);
            SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
            _tls->use_certificate_chain_file(options.certificate);
            _tls->use_private_key_file(options.privateKey, asio::ssl::context::pem);
        }
        _acceptor = tcp::acceptor(_io, {asio::ip::make_address(options.host), options.port});
        _port = _acceptor.local_endpoint().port();
        asio::co_spawn(_io, Accept(), asio::detached);
        asio::co_spawn(_io, Tick(), asio::detached);
        // Started last, once the members it uses are in place and both coroutines are queued.
        _thread = std::jthread([this] { _io.run(); });
    }

    ~Loop() {
        // The pool is joined first, as its jobs post to _io through this object; work not yet
        // begun is dropped. After the stop, _thread is the first member destroyed, which joins it
        // before anything its loop uses goes away.
        _workers.stop();
        _workers.join();
        _io.stop();
    }

    std::uint16_t Port() const { return _port; }
    std::size_t SlowSendersLetGo() const { return _limits.slowSendersLetGo; }

    void Post(std::function<void()> job, std::chrono::milliseconds delay) {
        // Queued even when called on the listener's thread, so the job never runs inside this
        // call.
        if (delay == 0ms) return asio::post(_io, std::move(job));
        const auto timer = std::make_shared<asio::steady_timer>(_io, delay);
        // The wait's callback holds the timer, which would otherwise be destroyed on return and
        // cancel the wait.
        timer->async_wait([timer, job = std::move(job)](beast::error_code) { job(); });
    }

    void Offload(std::function<void()> work, std::function<void()> then) {
        asio::post(_workers, [this, work = std::move(work), then = std::move(then)]() mutable {
            work();
            asio::post(_io, std::move(then));
        });
    }

private:
    awaitable<void> Pause() {
        asio::steady_timer timer(_io, kTickPeriod);
        co_await timer.async_wait(use_awaitable);
    }

    awaitable<void> Tick() {
        while (true) {
            co_await Pause();
            _handler.OnTick();
        }
    }

    awaitable<void> Accept() {
        while (true) {
            beast::error_code failed;
            tcp::socket socket = co_await _acceptor.async_accept(asio::redirect_error(use_awaitable, failed));
            if (failed) {
                // An accept that fails for want of files would fail again at once; the pause keeps
                // the loop from spinning.
                co_await Pause();
            } else if (auto seat = TakeSeat(socket)) {
                asio::co_spawn(_io, Connect(std::move(socket), std::move(*seat)), asio::detached);
            }
        }
    }

    // Nothing if the socket is to be dropped. Another connection cuts this one by shutting its socket down, which ends
    // whatever it waits for, wherever the socket has moved to by then.
    std::optional<Seats::Seat> TakeSeat(tcp::socket& socket) {
        beast::error_code gone;
        const tcp::endpoint peer = socket.remote_endpoint(gone);
        if (gone) return std::nullopt;
        return _seats.Take(AddressKey(peer.address().to_string()),
                           [handle = socket.native_handle()] { ::shutdown(handle, SHUT_RDWR); });
    }

    awaitable<void> Connect(tcp::socket socket, Seats::Seat seat) {
        socket.set_option(tcp::no_delay(true));
        beast::tcp_stream plain(std::move(socket));
        // One deadline for the handshake and the head together: it is not renewed in between, so
        // with a limit of 5 seconds a handshake of 3 leaves 2 for the head.
        plain.expires_after(_limits.head);
        if (!_tls) co_return co_await Serve(std::move(plain), _handler, std::move(seat), _limits);

        beast::ssl_stream<beast::tcp_stream> secure(std::move(plain), *_tls);
        beast::error_code failed;
        co_await secure.async_handshake(asio::ssl::stream_base::server, asio::redirect_error(use_awaitable, failed));
        _limits.Count(failed);
        if (failed) co_return;
        co_await Serve(std::move(secure), _handler, std::move(seat), _limits);
    }

    IHandler& _handler;
    Limits _limits;
    std::optional<asio::ssl::context> _tls;
    Seats _seats = Seats::ForThisProcess();  // Outlives the connections, which the context ends.
    asio::io_context _io;
    tcp::acceptor _acceptor{_io};
    std::uint16_t _port = 0;
    asio::thread_pool _workers{kSlowWorkers};
    std::jthread _thread;
};

Listener::Listener(const ListenOptions& options, IHandler& handler) {
    // Address, certificate and bind errors arrive as system_error and leave with the host and port
    // in the text.
    try {
        _loop = std::make_unique<Loop>(options, handler);
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}{}: {}", options.host, options.port,
                                             options.certificate.empty() ? "" : " with that certificate and key",
                                             error.code().message()));
    }
}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const { return _loop->Port(); }

std::size_t Listener::SlowSendersLetGo() const { return _loop->SlowSendersLetGo(); }

void Listener::Post(std::function<void()> job, std::chrono::milliseconds delay) { _loop->Post(std::move(job), delay); }

void Listener::Offload(std::function<void()> work, std::function<void()> then) {
    _loop->Offload(std::move(work), std::move(then));
}

}  // namespace yumbo::server
