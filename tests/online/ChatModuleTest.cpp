// The module-based real-time client, which nothing in the game starts.

#include "engine/scene/Assets.h"
#include "online/OnlineTest.h"
#include "online/modular_realtime/RealtimeNetworkConfig.h"
#include "online/modular_realtime/RealtimeNetworkService.h"

namespace yumbo::modular {
namespace {

class ChatModuleTest : public ScriptedTest {
protected:
    ChatModuleTest() {
        // The service takes its address from this asset, so it has to be in place before Start.
        Assets::Add(Assets::kResources, "RealtimeNetworkConfig",
                    RealtimeNetworkConfig{"ws://127.0.0.1", server.Port()});
    }

    // The listeners are attached before the service starts, so that the first report cannot be
    // missed.
    void Start() {
        RealtimeNetworkService::OnConnected().Add(Note<bool>("connected"));
        RealtimeNetworkService::OnConnectionLost().Add(Note<int>("lost"));
        RealtimeNetworkService::StartService();
    }

    // Carries a connection to the point where messages can flow: the server accepts the upgrade,
    // whose Authorization is empty, and the report of the connection is taken out, so a test
    // starts with no reports pending.
    ScriptedPeer Open() {
        Start();
        ScriptedPeer peer = server.Accept();
        EXPECT_EQ(peer.AcceptUpgrade(), "GET /?Authorization= HTTP/1.1");
        EXPECT_EQ(TakeReports(), "connected true");
        return peer;
    }
};

TEST_F(ChatModuleTest, CommandsOnTheWire) {
    IChatModule& chat = RealtimeNetworkService::Chat();
    // Sent before there is a connection, this is dropped and not queued: the first frame read
    // below is "hi".
    chat.SendMessage("dropped, as there is no connection");
    ScriptedPeer peer = Open();
    chat.SendMessage("hi");
    chat.RequestLife();
    chat.DonateLife("m", "p");
    // The largest 64-bit id has to arrive digit for digit; a detour through a double would round
    // it to 18446744073709551616.
    chat.DeleteMessage(UINT64_MAX);
    chat.BroadcastMessage("all");
    chat.SendPrivateMessage("psst", "Bo");
    for (const char* expected : {
             R"({"moduleId":1,"command":0,"data":{"content":"hi"}})",
             R"({"moduleId":1,"command":5,"data":null})",
             R"({"moduleId":1,"command":6,"data":{"requestMessageId":"m","requestedPlayerId":"p"}})",
             R"({"moduleId":1,"command":7,"data":{"messageId":18446744073709551615}})",
             R"({"moduleId":1,"command":9,"data":{"message":"all"}})",
             R"({"moduleId":1,"command":10,"data":{"message":"psst","receiverUser":"Bo"}})",
         }) {
        EXPECT_EQ(peer.ReadFrame().payload, expected);
    }
    RealtimeNetworkService::StopService();
    EXPECT_EQ(TakeReports(), "lost 0");
}

TEST_F(ChatModuleTest, ResponsesRaiseTheirSignalsAndBadOnesAreSkipped) {
    IChatModule& chat = RealtimeNetworkService::Chat();
    chat.OnNewTextMessage.Add(Note<TextMessage>("text"));
    chat.OnMemberJoined.Add(Note<ChatMessage>("joined"));
    chat.OnRequestJoinRecieved.Add(Note<RequestJoinMessage>("request"));
    chat.OnMemberLeft.Add(Note<ChatMessage>("left"));
    chat.OnMemberKicked.Add(Note<ChatMessage>("kicked"));
    chat.OnLifeRequested.Add(Note<RequestLifeMessage>("asked"));
    chat.OnLifeDonated.Add(Note<DonateLifeMessage>("gave"));
    chat.OnMessageDeleted.Add(Note<std::string>("deleted"));
    chat.OnOnlineMemberChanged.Add(Note<int>("online"));

    ScriptedPeer peer = Open();
    // Wraps the values in a frame that always carries messageId "m". Doubled braces are literal
    // ones for fmt, so command 8 of module 1 is sent as
    // {"moduleId":1,"command":8,"data":{"messageId":"m","onlineMembersCount":7}}.
    const auto push = [&](int module, int command, const char* values) {
        peer.WriteFrame(
            fmt::format(R"({{"moduleId":{},"command":{},"data":{{"messageId":"m",{}}}}})", module, command, values));
    };
    // None of these four may report anything: one is for module 2, one lacks requesterName, one
    // has a date below zero, and 9 lies beyond the commands 0 to 8 tried below. A report from them
    // would stand in front of the first one expected.
    push(2, 1, R"("joinerName":"of another module")");
    push(1, 2, R"("requesterId":"5")");
    push(1, 0, R"("senderName":"Bo","content":"hi","date":-1)");
    push(1, 9, R"("message":"all")");

    // Counts up with the rows, so their order is the numbering of the commands: text is 0 and
    // online is 8.
    int command = 0;
    // The date counts milliseconds from the start of the year 1: 63839664000000 is 738885 days of
    // 86400000. The row for "deleted" needs no value of its own, as push already adds the
    // messageId it reports.
    for (const auto& [values, report] : std::vector<std::pair<const char*, const char*>>{
             {R"("senderName":"Bo","content":"hi","date":63839664000000)",
              "text id:m, senderName:Bo ,date:2024-01-01T00:00:00Z, content:hi"},
             {R"("joinerName":"Bo")", "joined id:m, senderName:Bo"},
             {R"("requesterId":"5","requesterName":"Bo")", "request id:m, senderName:Bo ,senderId:5"},
             {R"("leaverName":"Bo")", "left id:m, senderName:Bo"},
             {R"("kickedPlayerName":"Bo")", "kicked id:m, senderName:Bo"},
             {R"("requesterId":"5","requesterName":"Bo")", "asked id:m, senderName:Bo ,requesterId:5"},
             {R"("donaterName":"Bo","requestMessageId":"r")", "gave id:m, senderName:Bo ,requestedMessageId:r"},
             {R"("other":1)", "deleted m"},
             {R"("onlineMembersCount":7)", "online 7"},
         }) {
        push(1, command++, values);
        EXPECT_EQ(TakeReports(), report);
    }
    EXPECT_TRUE(Logged("key:requesterName not found"));
}

TEST_F(ChatModuleTest, AFailedAttemptIsReportedBeforeItsCloseCode) {
    server.Stop();
    Start();
    EXPECT_EQ(TakeReports(), "connected false; lost 404");
}

TEST_F(ChatModuleTest, WithoutItsSettingsItStaysIdle) {
    // Takes away what the constructor added; starting then leaves a line in the log and no attempt
    // to connect.
    Assets::Remove(Assets::kResources, "RealtimeNetworkConfig");
    Start();
    EXPECT_FALSE(RealtimeNetworkService::IsConnecting());
    EXPECT_TRUE(Logged("RealtimeNetworkService not inited yet!"));
}

}  // namespace
}  // namespace yumbo::modular
