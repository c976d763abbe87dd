// The team channel from the hub's commands to the frames on the wire, and back to the events.

#include "online/OnlineTest.h"
#include "online/api/IRealTimeService.h"
#include "online/api/RealTimeMessage.h"
#include "support/PatientNetwork.h"

namespace yumbo {
namespace {

using namespace std::chrono_literals;
using enum ETypeEvent;

// Drives the team channel in both directions against a scripted peer and compares the results as
// text. Commands are called on the hub and read back as WebSocket frames; messages are pushed as
// frames, and the events they raise are noted in one shared report string. Open has to come before
// a push or a frame read, because it accepts the connection that becomes the peer. After that a
// test drains the reports up to a marker message, or waits for the "closed" report with its
// status. In this snapshot player 1234 leads the team and player 5 is the other member.
constexpr char kSnapshot[] =
    R"({"teamInfo":{"teamId":7,"teamName":"Owls","leaderId":1234,"description":"Hoot","requierLevel":50,)"
    R"("teamFlagId":3,"teamType":1,"teamZoneId":"North","teamScore":91,"weeklyHelps":4},"teamMembers":[)"
    R"({"playerId":1234,"name":"Me","levelIndex":31,"leagueIndex":0,"helps":0},)"
    R"({"playerId":5,"name":"Bo","levelIndex":10,"leagueIndex":50,"helps":4}],)"
    R"("teamMessages":["{}"],"onlinePlayers":2,"donateDate":3,"hasReward":true,"repLimit":5})";

class TeamChannelTest : public HubTest {
protected:
    // Both notes are made here, so the reports of each test show when the channel opens and with
    // which status it closes. The adjust function is only handed on to HubTest.
    explicit TeamChannelTest(OnlineSettings (*adjust)(OnlineSettings) = nullptr) : HubTest(adjust) {
        NoteEvent(OnRealtimeServiceStart, "open");
        NoteEvent<HttpStatusCode>(OnRealTimeServiceStop, "closed");
    }

    static IRealTimeService& Channel() { return Service<IRealTimeService>(); }

    // StartService has to return before the connection stands, since the same thread then accepts
    // it and answers the upgrade. The "&" in the token must arrive as %26, or it would begin
    // another query parameter. Taking the "open" report here leaves later expectations free of it.
    // A new peer replaces the last one, so a test can open the channel repeatedly.
    void Open() {
        Channel().StartService(1234, "a&b", "1.0");
        peer.emplace(server.Accept());
        EXPECT_EQ(peer->AcceptUpgrade(), "GET /ws?PlayerId=1234&SessionToken=a%26b&AppVersion=1.0 HTTP/1.1");
        EXPECT_EQ(TakeReports(), "open");
    }

    // The data is a string inside the JSON message, so JSON data is escaped once more on the wire:
    // {"playerId":6} travels as "{\"playerId\":6}".
    void Push(std::string method, std::string data) { peer->WriteFrame(ToJsonText(RealTimeMessage{method, data})); }

    // All that is reported of the messages pushed so far.
    std::string Effects() {
        bool isThrough = false;
        const std::string marker = fmt::format("Marker{}", ++_markers);
        // Messages are handled in arrival order, so once the marker's handler has run, whatever
        // was pushed before it has been handled too. An empty result therefore means that nothing
        // was reported, not that nothing has come yet. The counter gives each call a new name, so
        // no later push reaches a handler whose isThrough is gone.
        Channel().RegisterMethod(marker, [&](std::string) {
            isThrough = true;
            return Task<>();
        });
        Push(marker, "");
        PumpUntil([&] { return isThrough; });
        return std::exchange(reports, {});
    }

    std::string ReportsUntilClosed() {
        PumpUntil([&] { return !Channel().IsStarted(); });
        return TakeReports();
    }

    std::optional<ScriptedPeer> peer;

private:
    int _markers = 0;
};

TEST_F(TeamChannelTest, CommandsGoOutInOrderAsSingleBinaryFramesAndOfflineOnesFirst) {
    // Text this long no longer fits the short length field of a WebSocket frame, which ends at 125
    // bytes, and it must still arrive as one final frame.
    const std::string longLine(9000, 'x');
    // Sent before there is a connection, this has to be kept and go out ahead of the commands
    // given after Open. Its quotes check the escaping.
    hub->SendingMessage("early \"bird\"");
    Open();
    profile->SetCurrentLevel(120);
    hub->AcceptJoinRequest(5);
    hub->RejectJoinRequest(6);
    hub->TryToKickMember(7);
    hub->TryToAskForLife();
    hub->DonateTeamMate(8);
    hub->ReprotAbuse(42, 77);
    hub->TryEditTeam("Owls", "", 1, 300);
    hub->SendingMessage(longLine);
    Channel().SendMessage(LEAVE_TEAMS_METHOD);

    for (const std::string& expected : std::vector<std::string>{
             R"({"methodName":"TextMessage","data":"early \"bird\""})",
             R"({"methodName":"AddNewMember","data":"5"})",
             R"({"methodName":"DenyJoinRequest","data":"6"})",
             R"({"methodName":"KickMember","data":"7"})",
             R"({"methodName":"AskDonation","data":""})",
             R"({"methodName":"DonateMember","data":"8"})",
             R"({"methodName":"ReportAbuse","data":"42&77"})",
             R"({"methodName":"UpdateTeamInfo","data":"{\"teamName\":\"Owls\",\"description\":\"\",)"
             R"(\"teamType\":1,\"requireLevel\":100}"})",
             R"({"methodName":"TextMessage","data":")" + longLine + "\"}",
             R"({"methodName":"LeaveTeam","data":""})",
         }) {
        const ScriptedPeer::Frame frame = peer->ReadFrame();
        EXPECT_EQ(frame.payload, expected);
        EXPECT_TRUE(frame.isFinal && frame.opcode == ScriptedPeer::kBinary);
    }
    // The peer has sent nothing since the upgrade, so the team's 100 was settled on this side. It
    // matches the requireLevel in the frame, although 300 was asked for.
    EXPECT_EQ(team.RequireLevel(), 100);
}

TEST_F(TeamChannelTest, EveryMessageHasItsEffect) {
    ExpectError("Server Error : oops");
    NoteEvent(OnJoinToPublicTeam, "joined");
    NoteEvent<PlayerSocialData>(OnSocialDataSynced, "synced");
    NoteEvent<AddMemberData>(OnUserAdded, "added");
    NoteEvent<JoinRequestData>(OnJoinRequest, "request");
    NoteEvent<int64_t>(OnDenyJoinRequest, "denied");
    NoteEvent<int64_t, std::string>(OnUserLeave, "left");
    NoteEvent<int64_t, std::string>(OnUserKicked, "kicked");
    NoteEvent(OnTeamTypeChanged, "type");
    NoteEvent<NewTeamInfo>(OnTeamInfoChanged, "info");
    NoteEvent<std::string, ChatMessageData>(OnTextMessageReceived, "text");
    NoteEvent(OnMemberScoreUpdate, "score");
    NoteEvent<NotificationMessageData>(OnNotificationReceived, "notice");
    NoteEvent<int>(OnOnlineMemberChanged, "online");
    NoteEvent<int64_t, std::string>(OnAskDonation, "asked");
    NoteEvent<int64_t, int64_t, int>(OnPlayerDonated, "gave");
    NoteEvent<std::string, int64_t>(OnAcceptJoinError, "refused");
    NoteEvent(OnTeamHelpsReset, "helps");
    NoteEvent(OnLeagueReset, "league");
    NoteEvent<int64_t, int64_t, int64_t>(OnReportAbuse, "abuse");
    NoteEvent<std::string, int, int64_t>(OnPlayerNameChange, "renamed");

    // "{}" in an effect stands for the data.
    struct Case {
        const char *method, *data, *effect;
    };
    Open();
    // The rows share one connection and build on each other, so their order matters. The first
    // TeamStatus joins the team and the second only syncs it; "text Bo" needs member 5 from the
    // snapshot, and "left 6 Cy" needs the member added earlier. A row with an empty effect must
    // raise no noted event, though it may still change the team or, like Error, write to the log.
    for (const auto& [method, data, effect] : std::vector<Case>{
             {"TeamStatus", kSnapshot, "joined; synced {}"},
             {"TeamStatus", kSnapshot, "synced {}"},
             {"AddNewMember", R"({"playerId":6,"name":"Cy","levelScore":40,"leagueScore":0})", "added {}"},
             {"AddNewMember", R"({"playerId":8,"name":"Di","levelScore":1,"leagueScore":0})", "added {}"},
             {"AddNewMember", "{}", ""},
             {"JoinRequset", R"({"applicatorId":9,"senderName":"Ed"})", "request {}"},
             {"DenyJoinRequest", "9", "denied 9"},
             {"DenyJoinRequest", "x", ""},
             {"UpdateTeamInfo", R"({"teamName":"A","description":"B","teamType":0,"requireLevel":0})", "type; info {}"},
             {"TextMessage", R"({"ownerId":5,"context":"Hi","createTime":77})", "text Bo {}"},
             {"NotificationMessage", R"({"context":"News"})", "notice {}"},
             {"NotificationMessage", "   ", ""},
             {"UpdateOnlineCount", "3", "online 3"},
             {"AskDonation", "5", "asked 5 Bo"},
             {"DonateMember", "5&6", "gave 5 6 1"},
             {"UpdateTeamScore", R"({"playerId":6,"levelScore":70,"leagueScore":1})", "score"},
             {"DonateMember", "5&6", "gave 5 6 0"},
             {"HelpsReset", "", "helps"},
             {"DonateMember", "5&34", ""},
             {"DonateError", "StorageLimit", "asked -2 "},
             {"DonateError", "storagelimit", ""},
             {"JoinError", "Full&9", "refused Full 9"},
             {"JoinError", "Full", ""},
             {"LeagueReset", "", "league"},
             {"ReportAbuse", "5&6&77", "abuse 5 6 77"},
             {"ReportAbuse", "5&6&7&7", ""},
             {"ChangeName", R"({"playerId":5,"name":"Bob","flagId":2})", "renamed Bob 2 5"},
             {"ChangeName", R"({"playerId":1234,"name":"I","flagId":2})", ""},
             {"LeaveTeam", "6", ""},
             {"LeaveTeam", "6&0", ""},
             {"LeaveTeam", "6&5", "left 6 Cy"},
             {"KickMember", "8", "kicked 8 Di"},
             {"Error", "oops", ""},
             {"Unheard", "of", ""},
         }) {
        Push(method, data);
        // Where the effect holds "{}", the event's data must turn back into exactly the text that
        // was pushed, so a row's JSON has to keep the field order and spacing of the serializer.
        EXPECT_EQ(Effects(), fmt::format(fmt::runtime(effect), data)) << method << ' ' << data;
    }
    EXPECT_EQ(profile->TeamId(), 7);
    // The second number of "6&5" names the new leader, which moves the lead from 1234 to 5.
    EXPECT_EQ(team.TeamLeaderId(), 5);
    EXPECT_EQ(team.TeamInfo().weeklyHelps, 1);
    // These are the level scores of 6, 5, 1234 and 8. The league scores are gone since the reset,
    // while 6 and 8 still count although they left the team after it.
    EXPECT_EQ(team.TeamInfo().teamScore, 70 + 10 + 31 + 1);
    EXPECT_EQ(ToJsonText(team.TeamMembers()),
              R"([{"playerId":5,"name":"Bo","levelIndex":10,"leagueIndex":0,"helps":0},)"
              R"({"playerId":1234,"name":"Me","levelIndex":31,"leagueIndex":0,"helps":0}])")
        << "a league reset does not sort";
}

TEST_F(TeamChannelTest, ABurstIsHandledInArrivalOrderAndFragmentsAreJoined) {
    // These listeners append bare values, without the labels and separators of NoteEvent, so the
    // whole burst reads as n0n1n2 and so on. A swapped, lost or doubled message would show in that
    // string.
    Events().ListenToEvent(OnNotificationReceived,
                           Bind(this, [&](NotificationMessageData notice) { reports += notice.context; }));
    Events().ListenToEvent(OnOnlineMemberChanged, Bind(this, [&](int count) { reports += std::to_string(count); }));
    Open();
    std::string expected;
    for (int i = 0; i < 50; ++i) {
        Push("NotificationMessage", R"({"context":"n"})");
        Push("UpdateOnlineCount", std::to_string(i));
        expected += fmt::format("n{}", i);
    }
    const std::string filler(10'000, 'x');
    // One message is cut inside a JSON string into three frames, of which only the last is final.
    // No piece parses alone, so the filler is reported only if the client joins them first.
    peer->WriteFrame(R"({"methodName":"NotificationMessage","data":"{\"context\":\")", ScriptedPeer::kText, false);
    peer->WriteFrame(filler, ScriptedPeer::kContinuation, false);
    peer->WriteFrame(R"(\"}"})", ScriptedPeer::kContinuation);
    EXPECT_EQ(Effects(), expected + filler);
}

TEST_F(TeamChannelTest, LeavingOrBeingKickedForgetsTheTeamAndClosesTheChannel) {
    // Both events get the same label, so one expectation serves both rounds. The member's name is
    // empty in these reports, hence the space before the semicolon.
    NoteEvent<int64_t, std::string>(OnUserLeave, "out");
    NoteEvent<int64_t, std::string>(OnUserKicked, "out");
    for (const auto& [method, data] : {std::pair{"LeaveTeam", "1234&5"}, {"KickMember", "1234"}}) {
        Open();
        Push("TeamStatus", kSnapshot);
        Push(method, data);
        // The peer has neither read nor answered a close frame at this point, so the channel must
        // come to its end without that answer.
        EXPECT_EQ(ReportsUntilClosed(), "out 1234 ; closed 417");
        EXPECT_EQ(peer->ReadFrame().opcode, ScriptedPeer::kClose);
        EXPECT_FALSE(profile->IsTeamMember());
        EXPECT_EQ(team.TeamMemberCount(), 0);
    }
}

TEST_F(TeamChannelTest, TheCloseFramesTextIsTheStatus) {
    // Spaces and a plus sign around the number are accepted. Empty text, a word, and 250, which is
    // no assigned HTTP status, all end as 417.
    for (const auto& [text, status] :
         {std::pair{"204", 204}, {" +401 ", 401}, {"511", 511}, {"", 417}, {"bye", 417}, {"250", 417}}) {
        Open();
        peer->WriteClose(text);
        EXPECT_EQ(TakeReports(), fmt::format("closed {}", status)) << text;
    }
}

TEST_F(TeamChannelTest, NonsenseOrADropEndsTheChannelWithAnError) {
    ExpectError("Team channel: ");
    // Each entry must end the channel by itself. Compare the table of effects, where "5&6&7&7" is
    // ignored: a ReportAbuse with too few numbers is an error, one with too many is not.
    for (const auto& misbehave : std::vector<std::function<void()>>{
             [&] { peer->WriteFrame("not json"); },
             [&] { peer->WriteFrame(R"({"data":"1"})"); },
             [&] { Push("TeamStatus", "[1]"); },
             [&] { Push("ReportAbuse", "5&6"); },
             [&] {
                 peer->Write("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF");
                 peer->Drop();
             },
             [&] { peer->Drop(); },
         }) {
        Open();
        const int errors = Log::ErrorCount();
        misbehave();
        EXPECT_EQ(TakeReports(), "closed 417");
        // Exactly one error for each round, even where broken bytes are followed by a drop.
        EXPECT_EQ(Log::ErrorCount(), errors + 1);
    }
    EXPECT_FALSE(profile->IsTeamMember());
}

class PatientTeamChannelTest : public TeamChannelTest {
protected:
    PatientTeamChannelTest() : TeamChannelTest(Patient) {}
};

TEST_F(PatientTeamChannelTest, LoadingALevelClosesTheChannelWithoutWaiting) {
    Open();
    // A second start while the channel is open must not reach the server, or the peer held here
    // would no longer be the only one.
    Channel().StartService(1234, "tok", "1.0");
    EXPECT_FALSE(server.IsCalled()) << "one connection at a time";

    // The peer answers only after the close returned: a close that waited for that answer would wait out the patience.
    const auto closing = TimeOf([] { Events().BroadcastEvent(OnStartLoadingGamePlay); });
    RecordProperty("closing_ms", static_cast<int>(closing.count()));
    EXPECT_LT(closing, kNetworkPatience);
    // The payload is the status in network byte order: 0x03E8 is 1000.
    EXPECT_EQ(peer->ReadFrame().payload, "\x03\xE8") << "status 1000 and no text";
    // Sending the close frame does not end the service. It counts as started until the peer has
    // answered and hung up, and only then is "closed" reported.
    EXPECT_TRUE(Channel().IsStarted());
    peer->WriteClose("");
    peer->Drop();
    EXPECT_EQ(TakeReports(), "closed 417");
}

}  // namespace
}  // namespace yumbo
