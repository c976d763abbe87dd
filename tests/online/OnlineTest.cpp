/*
 * Lets a test be the game and its server in turn. A call is started, Serve takes its request and
 * answers it, and PumpUntil then steps the world until the callback has added to `reports`, which
 * TakeReports empties. HubTest adds a signed-in profile, the team and the hub, made in that order.
 */
#include "online/OnlineTest.h"

#include <thread>

#include "online/api/PlayerServerData.h"
#include "support/HangGuard.h"
#include "support/NamedMarket.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kFrame = 200us;

}  // namespace

ScriptedTest::ScriptedTest() {
    // Address and device id are set before the restart, so that the framework comes up with them.
    environment.serverAddress = server.Address();
    environment.deviceId = "3f9c2a7be41d4c08";
    RestartFramework();
}

void ScriptedTest::PumpUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first frame, so nothing is stepped if it already holds.
    // Each frame sleeps 200us and steps the world by the same 0.0002 seconds.
    for (const auto limit = Clock::now() + kHangGuard; !condition(); std::this_thread::sleep_for(kFrame)) {
        if (Clock::now() > limit) throw std::runtime_error("Nothing came of it; reports: " + reports);
        world->Step(std::chrono::duration<double>(kFrame).count());
    }
}

std::string ScriptedTest::Serve(int status, std::string_view body) {
    ScriptedPeer peer = server.Accept();
    std::string request = peer.ReadRequest();
    peer.Answer(status, body);
    return request;
}

std::chrono::milliseconds ScriptedTest::TimeOf(const std::function<void()>& action) {
    const auto start = Clock::now();
    action();
    // The cast cuts off fractions: 1.9 ms counts as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

std::string ScriptedTest::TakeReports() {
    PumpUntil([&] { return !reports.empty(); });
    // Leaves `reports` empty, so the next wait ends only on a new report.
    return std::exchange(reports, {});
}

HubTest::HubTest(OnlineSettings (*adjust)(OnlineSettings)) {
    Provide<IMarketManager, NamedMarket>();
    profile->SetRemoteGameData({.playerId = 1234,
                                .isPowerUpLock = {false, false, false, false, true},
                                .coinCount = 250,
                                .powerUpCounts = {1, 2, 3, 4, 0},
                                .boostCounts = {5, 6, 7},
                                .levelIndex = 31,
                                .earnStarts = 12,
                                .flagId = 9});
    profile->SetPlayerAuthentication(1234, "tok");
    profile->SetZoneId("New Land");
    team.Initialize();
    hub.emplace(adjust ? adjust(Settings()) : Settings());
    hub->Initialization();
}

OnlineSettings HubTest::Settings() {
    OnlineSettings settings = OnlineSettings::Load();
    for (std::size_t i = 0; i < settings.signingKeys.size(); ++i) {
        // Multiplying repeats the byte, so key 10 is 0a0a0a0a0a0a0a0a; this holds up to key 255.
        settings.signingKeys[i] = fmt::format("{:016x}", i * 0x0101010101010101);
    }
    return settings;
}

}  // namespace yumbo
