#include "standins/server/LocalServer.h"

#include <future>

#include <fmt/core.h>

#include "standins/server/Dispatcher.h"

namespace yumbo::server {
namespace {

std::string AddressOf(const ListenOptions& options, std::uint16_t port) {
    const bool isIpv6 = options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}/", options.certificate.empty() ? "http" : "https",
                       isIpv6 ? '[' + options.host + ']' : options.host, port);
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : _dispatcher(std::make_unique<Dispatcher>(options)),
      _listener(options.listen, *_dispatcher),
      _address(AddressOf(options.listen, Port())) {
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
    Call([](Dispatcher& dispatcher) { dispatcher.Transact([](Realm&) {}); });
}

bool LocalServer::HasWorkDue() const { return _dispatcher->HasWorkDue(); }

void LocalServer::CatchUp(std::shared_ptr<void> hold) {
    _listener.Post([this, hold] {
        _dispatcher->OnTick();
        _listener.Post([hold] {}, kDeliveryTime);
    });
}

void LocalServer::Call(const std::function<void(Dispatcher&)>& job) {
    const auto task = std::make_shared<std::packaged_task<void()>>([&] { job(*_dispatcher); });
    std::future<void> done = task->get_future();
    _listener.Post([task] { (*task)(); });
    done.get();
}

}  // namespace yumbo::server
