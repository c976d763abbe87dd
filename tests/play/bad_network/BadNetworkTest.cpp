// The whole game against servers that are missing, silent or broken.
#include <thread>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "events/api/IGameEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/IOnlineService.h"
#include "play/shop/EasyLevel.h"
#include "player/api/IPlayerProfile.h"
#include "support/Certificate.h"
#include "support/GameTest.h"
#include "support/PatientNetwork.h"
#include "support/ScriptedServer.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;

enum class Trouble { Refused, Silent, Slow, CutShort, Status500, NotHttp, NotJson, Untrusted };
NAMED_ENUM(Trouble, Refused, Silent, Slow, CutShort, Status500, NotHttp, NotJson, Untrusted)

// Treats every caller alike, on a thread of its own.
class TroubledServer {
public:
    explicit TroubledServer(Trouble trouble) : _trouble(trouble), _address(_plain.Address()) {
        if (trouble == Trouble::Refused) {
            _plain.Stop();
        } else if (trouble == Trouble::Untrusted) {
            const Certificate certificate(_folder.Path());
            _address = _secure
                           .emplace(server::ServerOptions{
                               .listen = {.certificate = certificate.file, .privateKey = certificate.key}})
                           .Address();
        } else {
            _thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
        }
    }

    const std::string& Address() const { return _address; }

private:
    void Serve(std::stop_token stop) {
        std::vector<ScriptedPeer> waiting;
        while (!stop.stop_requested()) {
            if (_trouble == Trouble::Slow) {
                for (ScriptedPeer& peer : waiting) peer.Write(" ");
            }
            if (!_plain.IsCalled()) continue;
            try {
                ScriptedPeer peer = _plain.Accept();
                peer.ReadRequest();
                Answer(peer);
                if (_trouble == Trouble::Silent || _trouble == Trouble::Slow) waiting.push_back(std::move(peer));
            } catch (const std::runtime_error&) {
                // The game hung up.
            }
        }
    }

    void Answer(ScriptedPeer& peer) const {
        switch (_trouble) {
            case Trouble::Slow:
            case Trouble::CutShort: return peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 99999\r\n\r\n{\"player");
            case Trouble::Status500: return peer.Answer(500, "Oops");
            case Trouble::NotHttp: return peer.Write("\x01\x02 nonsense\r\n\r\n");
            case Trouble::NotJson: return peer.Answer(200, "<html>Log in to use this network</html>");
            default: return;
        }
    }

    const Trouble _trouble;
    TemporaryFolder _folder;
    ScriptedServer _plain;
    std::optional<server::LocalServer> _secure;
    std::string _address;
    std::jthread _thread;
};

template <class Action>
int64_t MillisecondsFor(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return (std::chrono::steady_clock::now() - start) / 1ms;
}

class BadNetworkTest : public GameTest, public testing::WithParamInterface<Trouble> {
protected:
    // A frame or a quit that waited for the server, for a closing channel's peer or for a request in flight, would
    // wait out the network's patience.
    static constexpr int64_t kLongestWait = kNetworkPatience / 1ms;

    // Without the driver's clock, which holds still for requests in flight.
    static int64_t LongestFrame() {
        int64_t longest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            longest = std::max(longest, MillisecondsFor([] { World::Current().Step(VirtualClock::kFrame); }));
        }
        return longest;
    }
};

TEST_P(BadNetworkTest, TheGameStaysPlayableAndQuitsAtOnce) {
    const TroubledServer server(GetParam());
    if (GetParam() == Trouble::NotJson) {
        ExpectError("invalid JSON");
        ExpectError("the answer cannot be read");
    }
    Launch({.level = 40, .server = server.Address(), .prepare = MakeTheNetworkPatient});
    game->StartText(kEasyLevel);
    EXPECT_TRUE(game->Bot().won);
    TapAndSettle("LevelCompletedScreen/Continue");
    game->ReachHome();
    EXPECT_EQ(Service<IPlayerProfile>().GetCurrentLevel(), 41);
    EXPECT_FALSE(Service<IOnlineService>().IsPlayerAuthenticted());

    Service<IOnlineService>().TryToLoginPlayer("ann@example.org", "hunter22", {}, {});
    Service<IOnlineService>().TryPlayLeague(1, {}, {});
    const int64_t frame = LongestFrame();
    const std::string deviceId = Device::Id();
    const int64_t quitting = MillisecondsFor([this] { game.reset(); });

    RecordProperty("longest_frame_ms", frame);
    RecordProperty("quitting_ms", quitting);
    EXPECT_LT(frame, kLongestWait);
    EXPECT_LT(quitting, kLongestWait);
    EXPECT_FALSE(Logged("hunter22"));
    EXPECT_FALSE(Logged(deviceId));
}

using FirstStartTest = GameTest;

// A first start with the built-in server, or with none, asks nothing of a server that is not there, and so logs no
// failed request; a server that refuses the connection is still reported.
TEST_F(FirstStartTest, LogsAFailedRequestOnlyWhenAServerFailsToAnswer) {
    const TroubledServer refusing(Trouble::Refused);
    for (const auto& [server, isFailureLogged] :
         {std::pair{std::string(), false}, {std::string("none"), false}, {refusing.Address(), true}}) {
        const int before = TimesLogged("Request Failed");
        Launch({.level = 20, .server = server});  // a new data folder: the start writes its first saves offline
        EXPECT_EQ(TimesLogged("Request Failed") > before, isFailureLogged) << server;
        if (server.empty()) EXPECT_THAT(Service<IGameEventManager>().Events(), testing::Not(testing::IsEmpty()));
        game.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(, BadNetworkTest,
                         testing::Values(Trouble::Refused, Trouble::Silent, Trouble::Slow, Trouble::CutShort,
                                         Trouble::Status500, Trouble::NotHttp, Trouble::NotJson, Trouble::Untrusted),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace yumbo
