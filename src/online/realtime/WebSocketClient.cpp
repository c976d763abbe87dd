#include "online/realtime/WebSocketClient.h"

#include <deque>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/bind_cancellation_slot.hpp>
#include <boost/asio/cancellation_signal.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/core/Workers.h"
#include "online/transport/PeersInProcess.h"

namespace yumbo {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Hold = WebSocketClient::Hold;

constexpr std::size_t kMaxMessageBytes = 1 << 20;
constexpr auto kIdleLimit = 60s;       // Half-way a ping goes out; a peer silent to the end is gone.
constexpr auto kReactionTime = 250ms;  // How long a hold waits for a message that may never come.
constexpr auto kGoodbyeTime = 100ms;   // For a peer that lingers after its close frame, and for quitting.
constexpr auto kLookupCheckPeriod = 1ms;

// What does not depend on whether the stream is encrypted. Everything here runs on the socket's thread.
class Session {
public:
    Session(asio::io_context& io, Url url, WebSocketClient::Listener listener)
        : _io(io), _url(std::move(url)), _listener(std::move(listener)) {}
    virtual ~Session() = default;

    // Before it runs: the peer is a server of this process, which holds the world still while a message is on its way.
    void KeepInStep(Mailbox mailbox) { _inProcess = std::move(mailbox); }

    asio::awaitable<void> Run(std::chrono::milliseconds connectLimit, Hold hold) {
        _holds.push_back(std::move(hold));
        CutAfter(connectLimit);
        try {
            co_await Connect(co_await Resolve());
            _isOpen = true;
            _deadline.expires_at(Clock::time_point::max());
            ReleaseHoldsSoon();
            _listener.onOpened();
            asio::co_spawn(_io, SocketSender(), asio::detached);
            co_await SocketListener();
        } catch (const boost::system::system_error& failure) {
            if (!_isClosing && !_isEnded) _end.error = Describe(failure.code());
        } catch (const std::exception& failure) {
            if (!_isEnded) _end.error = SocketError{failure.what()};
        }
        End();
    }

    // The thread serves on after the end, so that a hold that comes late is still let go, until this is called. The
    // end comes within the goodbye time at the latest.
    void Abandon() {
        _isAbandoned = true;
        Close(kGoodbyeTime, {});
        if (_isEnded) _io.stop();
    }

    void Send(std::string message, Hold hold) {
        if (!_isEnded && !_channelKey.empty()) PeersInProcess::Sending(_channelKey);
        _outbox.push_back(std::move(message));
        Expect(std::move(hold));
    }

    void Close(std::chrono::milliseconds patience, Hold hold) {
        _isClosing = true;
        CutAfter(_isOpen ? patience : 0ms);
        Expect(std::move(hold));
    }

protected:
    virtual asio::awaitable<void> Connect(std::vector<tcp::endpoint> endpoints) = 0;
    virtual asio::awaitable<std::string> Read() = 0;
    virtual asio::awaitable<void> Write(std::string message) = 0;
    virtual asio::awaitable<void> WriteClose() = 0;
    virtual void CloseSocket() = 0;
    // The text of the peer's close frame, whichever of the stream's operations read it; empty before it came.
    virtual std::string PeerCloseText() const = 0;

    const Url& Address() const { return _url; }

    void OnConnected(const tcp::endpoint& here) {
        if (!_inProcess) return;
        _channelKey = PeersInProcess::ChannelKey(here.address().to_string(), here.port());
        PeersInProcess::OpenChannel(_channelKey, *_inProcess, _url.authority);
    }

    void OnPeerClosed() {
        _isClosing = true;
        CutAfter(kGoodbyeTime);
    }

private:
    // A lookup cannot be interrupted, so it gets a thread that nobody has to wait for.
    asio::awaitable<std::vector<tcp::endpoint>> Resolve() {
        std::packaged_task lookup([host = _url.host, port = _url.port] {
            asio::io_context io;
            const auto found = tcp::resolver(io).resolve(host, port);
            return std::vector<tcp::endpoint>(found.begin(), found.end());
        });
        auto endpoints = lookup.get_future();
        std::thread(std::move(lookup)).detach();

        asio::steady_timer pause(_io);
        while (!_isEnded && endpoints.wait_for(0s) != std::future_status::ready) {
            pause.expires_after(kLookupCheckPeriod);
            co_await pause.async_wait(use_awaitable);
        }
        if (_isEnded) throw boost::system::system_error(asio::error::timed_out);
        co_return endpoints.get();
    }

    asio::awaitable<void> SocketListener() {
        while (true) {
            std::string message = co_await Read();
            const bool isHeard = !_isEnded && !_isClosing;
            if (isHeard) _listener.onMessage(std::move(message));
            if (!_channelKey.empty()) PeersInProcess::Handled(_channelKey);
            if (_isEnded) co_return;
            if (isHeard && !_holds.empty()) _holds.pop_front();
        }
    }

    // A failed write ends it quietly: the listener meets the same failure and reports it.
    asio::awaitable<void> SocketSender() {
        while (!_outbox.empty() || !_isClosing) {
            if (_outbox.empty()) {
                beast::error_code woken;
                co_await _senderSleep.async_wait(asio::redirect_error(use_awaitable, woken));
            } else {
                std::string message = std::move(_outbox.front());
                _outbox.pop_front();
                co_await Write(std::move(message));
            }
        }
        co_await WriteClose();
    }

    SocketError Describe(beast::error_code code) const {
        const bool isDropped = code == beast::http::error::end_of_stream || code == beast::http::error::partial_message;
        const bool isBadAnswer = code == websocket::condition::handshake_failed ||
                                 code.category() == make_error_code(beast::http::error::bad_status).category();
        const bool isRefused = !_isOpen && isBadAnswer && !isDropped;
        return {code.message(), isRefused ? SocketError::Kind::UpgradeRefused : SocketError::Kind::Network};
    }

    void Expect(Hold hold) {
        if (_isEnded) return;
        _holds.push_back(std::move(hold));
        ReleaseHoldsSoon();
        _senderSleep.cancel();
    }

    // A server of this process is followed message by message, and a close to its end.
    void ReleaseHoldsSoon() {
        if (_inProcess) {
            if (!_isClosing) _holds.clear();
            return;
        }
        _holdLimit.expires_after(kReactionTime);
        _holdLimit.async_wait([this](beast::error_code cancelled) {
            if (!cancelled) _holds.clear();
        });
    }

    // The deadline only ever comes nearer.
    void CutAfter(std::chrono::milliseconds delay) {
        _deadline.expires_at(std::min(_deadline.expiry(), Clock::now() + delay));
        _deadline.async_wait([this](beast::error_code cancelled) {
            if (cancelled) return;
            if (!_isClosing) _end.error = SocketError{"The server did not answer in time"};
            End();
        });
    }

    // Once, when the session fails, closes, or runs out of time. It does not wait for the stream to hear that its
    // socket is closed: the stream's read and close can be waiting for each other, with no socket under them left to
    // wake them, as when the peer's close frame came in one piece with its last messages while this side's went out.
    void End() {
        if (_isEnded) return;
        _isEnded = true;
        CloseSocket();
        _end.closeDescription = PeerCloseText();
        _listener.onEnded(std::move(_end));
        if (!_channelKey.empty()) PeersInProcess::CloseChannel(_channelKey);
        _holds.clear();
        if (_isAbandoned) _io.stop();
    }

    asio::io_context& _io;
    const Url _url;
    const WebSocketClient::Listener _listener;
    asio::steady_timer _deadline{_io, Clock::time_point::max()};
    asio::steady_timer _senderSleep{_io, Clock::time_point::max()};
    asio::steady_timer _holdLimit{_io};
    std::deque<std::string> _outbox;
    std::deque<Hold> _holds;
    std::optional<Mailbox> _inProcess;
    std::string _channelKey;  // Once connected to a server of this process.
    SocketEnd _end;
    bool _isOpen = false;
    bool _isClosing = false;  // By either side.
    bool _isEnded = false;
    bool _isAbandoned = false;
};

using SecureStream = beast::ssl_stream<beast::tcp_stream>;

template <class Stream>
class StreamSession final : public Session {
public:
    template <class... Tls>
    StreamSession(asio::io_context& io, Url url, WebSocketClient::Listener listener, Tls&... tls)
        : Session(io, std::move(url), std::move(listener)), _socket(io, tls...) {
        _socket.binary(true);
        _socket.auto_fragment(false);
        _socket.read_message_max(kMaxMessageBytes);
        _socket.set_option(websocket::stream_base::timeout{websocket::stream_base::none(), kIdleLimit, true});
        _socket.control_callback([this](websocket::frame_type kind, beast::string_view /*text*/) {
            if (kind == websocket::frame_type::close) OnPeerClosed();
        });
    }

private:
    asio::awaitable<void> Connect(std::vector<tcp::endpoint> endpoints) override {
        beast::tcp_stream& wire = beast::get_lowest_layer(_socket);
        co_await wire.async_connect(endpoints, use_awaitable);
        wire.socket().set_option(tcp::no_delay(true));
        OnConnected(wire.socket().local_endpoint());
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            SecureStream& secure = _socket.next_layer();
            SSL_set_tlsext_host_name(secure.native_handle(), Address().host.c_str());
            secure.set_verify_mode(asio::ssl::verify_peer);
            secure.set_verify_callback(asio::ssl::host_name_verification(Address().host));
            co_await secure.async_handshake(asio::ssl::stream_base::client, use_awaitable);
        }
        co_await _socket.async_handshake(Address().authority, Address().target, use_awaitable);
    }

    asio::awaitable<std::string> Read() override {
        _buffer.clear();
        co_await _socket.async_read(_buffer, asio::bind_cancellation_slot(_reading.slot(), use_awaitable));
        co_return beast::buffers_to_string(_buffer.data());
    }

    asio::awaitable<void> Write(std::string message) override {
        co_await _socket.async_write(asio::buffer(message),
                                     asio::bind_cancellation_slot(_writing.slot(), use_awaitable));
    }

    asio::awaitable<void> WriteClose() override {
        if (_socket.is_open()) {
            co_await _socket.async_close(websocket::close_code::normal,
                                         asio::bind_cancellation_slot(_writing.slot(), use_awaitable));
        }
    }

    // An operation that waits inside the stream for another one hears nothing of the socket. Cancelled, it ends, and
    // lets go of the stream, which it would otherwise keep for good.
    void CloseSocket() override {
        beast::get_lowest_layer(_socket).close();
        _reading.emit(asio::cancellation_type::terminal);
        _writing.emit(asio::cancellation_type::terminal);
    }

    // The stream's close reads the frame without calling the control callback.
    std::string PeerCloseText() const override {
        const auto& text = _socket.reason().reason;
        return {text.data(), text.size()};
    }

    // Before the stream, which clears what its operations left in them as it goes.
    asio::cancellation_signal _reading;  // For the listener's reads, one at a time.
    asio::cancellation_signal _writing;  // For the sender's writes and its close, one at a time.
    websocket::stream<Stream, false> _socket;
    beast::flat_buffer _buffer;
};

asio::ssl::context MakeTlsContext(const std::string& trustedCertificate) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    // A file that cannot be read trusts nobody, which the handshake then reports.
    beast::error_code ignored;
    tls.add_verify_path(X509_get_default_cert_dir(), ignored);  // NOLINT(bugprone-unused-return-value)
    // NOLINTNEXTLINE(bugprone-unused-return-value): the handshake reports it
    if (!trustedCertificate.empty()) tls.load_verify_file(trustedCertificate, ignored);
    return tls;
}

}  // namespace

struct WebSocketClient::Runner {
    asio::io_context io{1};
    std::optional<asio::ssl::context> tls;
    std::unique_ptr<Session> session;
    std::jthread thread;
};

WebSocketClient::WebSocketClient(Url url, HttpOptions options, Listener listener, Hold hold)
    : _runner(std::make_unique<Runner>()) {
    Runner& runner = *_runner;
    const bool isInProcess = PeersInProcess::Has(url);
    const auto connectLimit = PeersInProcess::Limit(url, options.timeout);
    if (url.isSecure) {
        runner.tls.emplace(MakeTlsContext(options.trustedCertificate));
        runner.session =
            std::make_unique<StreamSession<SecureStream>>(runner.io, std::move(url), std::move(listener), *runner.tls);
    } else {
        runner.session =
            std::make_unique<StreamSession<beast::tcp_stream>>(runner.io, std::move(url), std::move(listener));
    }
    if (isInProcess) runner.session->KeepInStep(Mailbox());
    asio::co_spawn(runner.io, runner.session->Run(connectLimit, std::move(hold)), asio::detached);
    runner.thread = std::jthread([&runner] {
        const auto keepServing = asio::make_work_guard(runner.io);
        runner.io.run();
    });
}

WebSocketClient::~WebSocketClient() {
    asio::post(_runner->io, [&session = *_runner->session] { session.Abandon(); });
}

void WebSocketClient::Send(std::string message, Hold hold) {
    asio::post(_runner->io, [&session = *_runner->session, message = std::move(message),
                             hold = std::move(hold)]() mutable { session.Send(std::move(message), std::move(hold)); });
}

void WebSocketClient::Close(std::chrono::milliseconds patience, Hold hold) {
    asio::post(_runner->io, [&session = *_runner->session, patience, hold = std::move(hold)]() mutable {
        session.Close(patience, std::move(hold));
    });
}

}  // namespace yumbo
