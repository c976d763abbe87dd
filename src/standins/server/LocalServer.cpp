/*
 * Joins the listener, which owns the server's thread, to the dispatcher, which must be used on it.
 * Network calls arrive through Relay, which may delay them. Calls from outside are posted to the
 * listener, and Call also waits for the outcome. HasWorkDue alone asks the dispatcher directly, by
 * way of an atomic.
 */
#include "standins/server/LocalServer.h"

#include <future>
#include <thread>

#include <fmt/core.h>

#include "online/transport/PeersInProcess.h"
#include "standins/server/Dispatcher.h"

namespace yumbo::server {

// Hands the listener's calls to the dispatcher, after holding the server's thread as long as ServerControls::Stall
// asks, as a machine too busy to run it would.
class LocalServer::Relay final : public IHandler {
public:
    explicit Relay(Dispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void Stall(std::string pathPrefix, std::chrono::milliseconds length) {
        // No lock is needed: LocalServer::Stall comes here through Call, so these fields are
        // written on the thread that reads them.
        _pathPrefix = '/' + std::move(pathPrefix);
        _length = length;
    }

    void OnRequest(const Request& request, Respond respond) override {
        StallFor(request.target);
        _dispatcher.OnRequest(request, std::move(respond));
    }
    void OnOpened(const std::shared_ptr<IChannel>& channel, const Request& upgrade) override {
        StallFor(upgrade.target);
        _dispatcher.OnOpened(channel, upgrade);
    }
    void OnMessage(IChannel& channel, const std::string& message) override {
        // A message has no target of its own, so it is stalled under this path.
        StallFor("/ws");
        _dispatcher.OnMessage(channel, message);
    }
    void OnClosed(IChannel& channel) override { _dispatcher.OnClosed(channel); }
    void OnTick() override { _dispatcher.OnTick(); }

private:
    void StallFor(const std::string& target) const {
        if (_length > std::chrono::milliseconds::zero() && target.starts_with(_pathPrefix)) {
            std::this_thread::sleep_for(_length);
        }
    }

    Dispatcher& _dispatcher;
    std::string _pathPrefix;
    std::chrono::milliseconds _length{};
};

namespace {

std::string AddressOf(const ListenOptions& options, std::uint16_t port) {
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}/", options.certificate.empty() ? "http" : "https",
                       isIpv6 ? '[' + options.host + ']' : options.host, port);
}

}  // namespace

// The order of the members matters: the listener needs the relay, and the address needs the
// listener's port. In reverse, the listener goes before the two that it calls.
LocalServer::LocalServer(const ServerOptions& options)
    : _dispatcher(std::make_unique<Dispatcher>(options)),
      _relay(std::make_unique<Relay>(*_dispatcher)),
      _listener(options.listen, *_relay),
      _address(AddressOf(options.listen, Port())),
      _inProcess(PeersInProcess::Add(_address)) {
    // On the server's thread, which may be serving already.
    _listener.Post([this] {
        _dispatcher->SetOffload(
            [this](std::function<void()> work, std::function<void()> then) {
                _listener.Offload(std::move(work), std::move(then));
            },
            Listener::kSlowWorkers);
    });
}

// The work that waits holds its clients' connections, which must go while the listener that made them is still there.
LocalServer::~LocalServer() {
    Call([](Dispatcher& dispatcher) { dispatcher.DropWaiting(); });
}

void LocalServer::Open() {
    // Empty work still opens the files and catches up. Transact is used rather than a handler
    // because it lets errors out.
    Call([](Dispatcher& dispatcher) { dispatcher.Transact([](Realm&) {}); });
}

bool LocalServer::HasWorkDue() const { return _dispatcher->HasWorkDue(); }

void LocalServer::CatchUp(std::shared_ptr<void> hold) {
    // The posted job owns a copy of `hold`, which it lets go only when it is destroyed, after the
    // tick.
    _listener.Post([this, hold] { _dispatcher->OnTick(); });
}

void LocalServer::Call(const std::function<void(Dispatcher&)>& job) {
    // A packaged_task cannot be copied, so the posted lambda shares it. Capturing `job` by
    // reference holds because get() keeps the caller here until it has run, and rethrows what it
    // threw.
    const auto task = std::make_shared<std::packaged_task<void()>>([&] { job(*_dispatcher); });
    std::future<void> done = task->get_future();
    _listener.Post([task] { (*task)(); });
    done.get();
}

void LocalServer::Stall(std::string pathPrefix, std::chrono::milliseconds length) {
    Call([&](Dispatcher&) { _relay->Stall(std::move(pathPrefix), length); });
}

}  // namespace yumbo::server
