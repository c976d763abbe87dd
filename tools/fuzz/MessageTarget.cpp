// A message on the team channel, while the team's chat is on the screen: the method on the first line, then its data.
// With an empty first line the rest is sent without an envelope.
#include <thread>

#include "framework/locator/CServiceLocator.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/OnlineGame.h"
#include "online/api/IOnlineService.h"
#include "online/api/IRealTimeService.h"
#include "online/api/RealTimeMessage.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo::fuzz {
namespace {

constexpr int64_t kOpenSampleTeam = 1;
constexpr const char* kEndMark = "EndOfInput";

class MessageTarget final : public FuzzTarget {
public:
    MessageTarget() {
        Service<IOnlineService>().ApplyNikeName("Ann", 1, {}, {});
        _game.Wait(1);
        Service<IOnlineService>().TryJoinToTeam(kOpenSampleTeam, {}, {});
        _game.Wait(1);
        _game.Tap("MainMenu/TeamTab");
        WaitAcrossThreads([this] { return _channel.IsStarted(); }, "the team channel");
        _game.Wait(1);
        _channel.RegisterMethod(kEndMark, [this](std::string) {
            _isDelivered = true;
            return Task<>();
        });
    }

private:
    void Feed(std::string_view input) override {
        const auto& profile = Service<IPlayerProfile>();
        WaitAcrossThreads(
            [&] {
                _channel.StartService(profile.PlayerId(), profile.SessionToken(), "1.0");
                return _channel.IsStarted();
            },
            "the team channel");

        const std::string method = TakeUntil(input, "\n");
        const std::string data(input);
        _isDelivered = false;
        _online.Server().Broadcast(method.empty() ? data : ToJsonText(RealTimeMessage{method, data}));
        _online.Server().Broadcast(ToJsonText(RealTimeMessage{kEndMark, ""}));
        WaitAcrossThreads([this] { return _isDelivered || !_channel.IsStarted(); }, "the message");
    }

    // The channel and the server run on threads of their own, which a busy machine can hold up for longer than the
    // frames of the driver's patience take.
    void WaitAcrossThreads(const std::function<bool()>& condition, const std::string& what) {
        _game.WaitUntil(
            [&] {
                if (condition()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            what);
    }

    OnlineGame _online;
    Driver& _game = _online.Game();
    IRealTimeService& _channel = Service<IRealTimeService>();
    bool _isDelivered = false;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeMessageTarget() { return std::make_unique<MessageTarget>(); }

}  // namespace yumbo::fuzz
