// Servers that are missing, silent or broken, seen from the REST client and from the socket.

#include "online/OnlineTest.h"
#include "online/realtime/RealTimeService.h"
#include "online/rest/KelmServer.h"
#include "support/PatientNetwork.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;
using enum HttpStatusCode;

class BadNetworkTest : public ScriptedTest {
protected:
    HttpStatusCode Outcome(Task<RequestResult> request) {
        PumpUntil([&] { return request.IsDone(); });
        return request.Result().resultCode;
    }

    // The channel is built once, from the settings of that moment: a test that changes them must
    // do so before its first call here. Later calls start the same channel again.
    void StartChannel() {
        if (!channel) {
            channel.emplace(settings.serverUri, settings.Options(),
                            ChannelEvents{Note("open"), Note<int>("closed"), [](const std::string&) {}});
        }
        channel->StartService(1, "tok", "1.0", {});
    }

    OnlineSettings settings = OnlineSettings::Load();
    std::optional<RealTimeService> channel;
};

TEST_F(BadNetworkTest, BrokenAnswersBecomeStatuses) {
    struct Case {
        std::string bytes;
        HttpStatusCode rest;
        const char* socket;
    };
    KelmServer backend(settings);
    // The REST client passes a readable status on and turns an unreadable or cut-off answer into
    // NotFound; the redirect is reported, not followed. The socket closes with 404 where the
    // answer is empty or ends before its stated length, and with 401 for the other three.
    for (const auto& [bytes, rest, socket] : std::vector<Case>{
             {"", NotFound, "closed 404"},
             {"\x01\x02 nonsense\r\n\r\n", NotFound, "closed 401"},
             {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short", NotFound, "closed 404"},
             {"HTTP/1.1 302 Found\r\nLocation: /elsewhere\r\nContent-Length: 0\r\n\r\n", Found, "closed 401"},
             {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", InternalServerError, "closed 401"},
         }) {
        // The peer lives only as long as this call, so nothing follows the bytes: of the 99
        // announced in the third case, 9 arrive.
        const auto answer = [&] {
            ScriptedPeer peer = server.Accept();
            peer.ReadRequest();
            peer.Write(bytes);
        };
        const auto request = backend.TryToGetLeagueData();
        answer();
        EXPECT_EQ(Outcome(request), rest) << bytes;
        StartChannel();
        answer();
        EXPECT_EQ(TakeReports(), socket) << bytes;
    }
}

TEST_F(BadNetworkTest, AnEndlessAnswerIsCutOff) {
    KelmServer backend(settings);
    const auto request = backend.TryToGetLeagueData();
    // 9 << 20 bytes are 9 MiB. The status is 200, yet the length of the body makes the request
    // fail.
    Serve(200, std::string(9 << 20, 'x'));
    EXPECT_EQ(Outcome(request), ExpectationFailed);
}

TEST_F(BadNetworkTest, ASilentServerTimesOutAs404) {
    settings.timeoutMilliseconds = 100;
    KelmServer backend(settings);
    EXPECT_EQ(Outcome(backend.TryToGetLeagueData()), NotFound);
    StartChannel();
    EXPECT_EQ(TakeReports(), "closed 404");
}

TEST_F(BadNetworkTest, WithoutAnAddressEverythingFailsLaterAsNoConnection) {
    settings = {};
    KelmServer backend(settings);
    for (const auto& request : {backend.TryToGetLeagueData(), backend.RetriveZoneId()}) {
        EXPECT_EQ(Outcome(request), ServiceUnavailable);
    }
    // Even a failure that needs no network is not delivered within the call; the channel keeps to
    // the same rule below.
    EXPECT_FALSE(backend.TryToGetLeagueData().IsDone());
    StartChannel();
    EXPECT_EQ(reports, "");
    EXPECT_EQ(TakeReports(), "closed 404");
}

TEST_F(BadNetworkTest, StoppingCallsOffAnAttemptToConnect) {
    StartChannel();
    EXPECT_TRUE(channel->IsStarting());
    const Task<> stop = channel->StopServiceAsync();
    // The code 0 tells a stop that was asked for from a failure, and the stop is finished by the
    // time the close is reported.
    EXPECT_EQ(TakeReports(), "closed 0");
    EXPECT_TRUE(stop.IsDone());
}

TEST_F(BadNetworkTest, QuittingDoesNotWaitForASilentServer) {
    settings = Patient(settings);
    StartChannel();
    ScriptedPeer socket = server.Accept();
    socket.AcceptUpgrade();
    EXPECT_EQ(TakeReports(), "open");
    KelmServer backend(settings);
    backend.TryToGetLeagueData();
    // Accepting the request shows that it is under way when the quit begins. Both peers stay in
    // scope, so neither connection is ended from the server's side.
    const ScriptedPeer rest = server.Accept();

    // A quit that waited would wait out the patience: for the silent server's goodbye, or for the request's time-out.
    const auto quitting = TimeOf([&] {
        channel.reset();
        RestartFramework();
    });
    RecordProperty("quitting_ms", static_cast<int>(quitting.count()));
    EXPECT_LT(quitting, kNetworkPatience);
    // The close frame was still sent, although no reply to it was awaited.
    EXPECT_EQ(socket.ReadFrame().opcode, ScriptedPeer::kClose);
}

}  // namespace
}  // namespace yumbo
