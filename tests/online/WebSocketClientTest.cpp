// The socket client against a scripted peer: a closing session ends, and the client lets go of its thread when it is
// destroyed, whatever its stream is doing. The stream's read and close can end up waiting for each other, with no
// socket under them left to wake them, so neither may be what the end waits for.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "online/realtime/WebSocketClient.h"
#include "support/PatientNetwork.h"
#include "support/ScriptedServer.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kHolding[] = "hold";  // The listener keeps the socket's thread while it has this message.

template <class T>
bool Arrives(const std::future<T>& result) {
    return result.wait_for(kNetworkPatience) == std::future_status::ready;
}

// One client and the peer that it talks to, from the open connection on.
class Connection {
public:
    explicit Connection(ScriptedServer& server)
        : _client(std::make_unique<WebSocketClient>(Url::Parse("ws" + server.Address().substr(4) + "/ws"),
                                                    HttpOptions{}, Listener(), nullptr)),
          peer(server.Accept()) {
        peer.AcceptUpgrade();
        if (!Arrives(_heard->opened.get_future())) throw std::runtime_error("The client does not open");
    }

    // A case that failed may leave a client whose destructor never returns: it is left to a thread of its own, and
    // what its listener reaches outlives the connection.
    ~Connection() {
        LetGo();
        if (_client) std::thread([client = std::move(_client)]() mutable { client.reset(); }).detach();
    }

    WebSocketClient& Client() { return *_client; }

    // Until LetGo, what the peer writes waits in the client's socket, to be read all at once.
    void HoldTheThread() {
        peer.WriteFrame(kHolding);
        if (!Arrives(_heard->held.get_future())) throw std::runtime_error("The client does not read");
    }

    void LetGo() {
        if (!std::exchange(_isLetGo, true)) _heard->release.set_value();
    }

    // Destroys the client on a thread of its own, so that a destructor that never returns fails the case rather than
    // hanging the test. A destructor that waited for the network would wait out the patience.
    bool IsDestroyed() {
        std::promise<void> destroyed;
        auto isDestroyed = destroyed.get_future();
        std::thread([client = std::move(_client), destroyed = std::move(destroyed)]() mutable {
            client.reset();
            destroyed.set_value();
        }).detach();
        return Arrives(isDestroyed);
    }

    // The peer's last messages and its close frame come together, while the client's own close frame goes out. The
    // peer then hangs up, as a server does once both frames have passed.
    void CloseAsThePeerCloses(int lastMessages) {
        HoldTheThread();
        Client().Close(kNetworkPatience);
        for (int message = 0; message < lastMessages; ++message) peer.WriteFrame("late");
        peer.WriteClose("bye");
        peer.AwaitDelivery();
        LetGo();
        if (peer.ReadFrame().opcode != ScriptedPeer::kClose) throw std::runtime_error("The client does not close");
        peer.Drop();
    }

private:
    struct Heard {
        std::promise<void> opened;
        std::promise<void> held;
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::promise<SocketEnd> ended;
    };

    WebSocketClient::Listener Listener() {
        return {[heard = _heard] { heard->opened.set_value(); },
                [heard = _heard](const std::string& message) {
                    if (message != kHolding) return;
                    heard->held.set_value();
                    heard->released.wait();
                },
                [heard = _heard](SocketEnd end) { heard->ended.set_value(std::move(end)); }};
    }

    std::shared_ptr<Heard> _heard = std::make_shared<Heard>();
    bool _isLetGo = false;
    std::unique_ptr<WebSocketClient> _client;

public:
    ScriptedPeer peer;
    std::future<SocketEnd> ended = _heard->ended.get_future();
};

class WebSocketClientTest : public testing::Test {
protected:
    ScriptedServer server;
};

// However many messages come before the close frame, the stream meets that frame at another step of its own close;
// at one of them its read and its close wait for each other for good.
TEST_F(WebSocketClientTest, AClosingSessionEndsSoonAfterThePeersCloseFrameCameWithItsLastMessages) {
    for (int lastMessages : {1, 2, 3}) {
        Connection connection(server);
        const auto start = Clock::now();
        connection.CloseAsThePeerCloses(lastMessages);
        ASSERT_TRUE(Arrives(connection.ended)) << lastMessages << " last messages";
        EXPECT_LT(Clock::now() - start, kNetworkPatience) << lastMessages << " last messages";
        const SocketEnd end = connection.ended.get();
        EXPECT_FALSE(end.error) << end.error->message;
        EXPECT_EQ(end.closeDescription, "bye");
        ASSERT_TRUE(connection.IsDestroyed());
    }
}

TEST_F(WebSocketClientTest, DestroyingLetsGoOfTheThreadWhateverTheSessionIsDoing) {
    const std::vector<std::pair<const char*, std::function<void(Connection&)>>> states{
        {"open", [](Connection&) {}},
        {"in the middle of a frame", [](Connection& connection) { connection.peer.Write("\x82\x05he"); }},
        {"after the peer's close frame, the peer lingering",
         [](Connection& connection) {
             connection.peer.WriteClose("bye");
             EXPECT_EQ(connection.peer.ReadFrame().opcode, ScriptedPeer::kClose);
         }},
        {"closing, the peer silent", [](Connection& connection) { connection.Client().Close(kNetworkPatience); }},
        {"closing as the peer's last messages and close frame come",
         [](Connection& connection) { connection.CloseAsThePeerCloses(2); }},
        {"cut off",
         [](Connection& connection) {
             connection.peer.Drop();
             ASSERT_TRUE(Arrives(connection.ended));
         }},
    };
    for (const auto& [state, reach] : states) {
        Connection connection(server);
        reach(connection);
        ASSERT_TRUE(connection.IsDestroyed()) << state;
        // The end is reported last and always, so before the thread is let go.
        EXPECT_EQ(connection.ended.wait_for(0s), std::future_status::ready) << state;
    }
}

}  // namespace
}  // namespace yumbo
