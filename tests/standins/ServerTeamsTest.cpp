// Teams among real players: rights, applications, the chat and lives.
#include <map>

#include <fmt/format.h>

#include "online/api/ChatRecords.h"
#include "online/api/LivesRecords.h"
#include "standins/ServerTest.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/ChatPace.h"

namespace yumbo::server {
namespace {

using namespace testing;

// What Hear returns for a refused command: the method "Error", a space, then its data. The tests
// compare the whole text.
const std::string kForbidden = "Error The command was refused (403)";

// Ann leads an open team with Bob in it, and both are on line.
class ServerTeamsTest : public ServerTest {
protected:
    // Bob joins before either channel is open, so no notice of his joining waits in a queue to be
    // taken for the answer to a later command. He opens last, so his snapshot already counts both
    // players as on line.
    ServerTeamsTest() {
        bob.Join(teamId);
        ann.Open();
        snapshot = bob.Open();
    }

    // The sender's echo, which the other must hear as well.
    std::string BothHear(Peer& sender, const std::string& method, const std::string& data = "") {
        // The echo is taken from both queues, so each player's next Hear meets the next event. A
        // message left unheard would turn up as the answer to a later command.
        const std::string echo = sender.Ask(method, data);
        EXPECT_EQ((&sender == &ann ? bob : ann).Hear(), echo);
        return echo;
    }

    // Adds a player of level 30 through the controls, without a channel of their own, and takes
    // the notice out of Ann's and Bob's queues.
    std::int64_t AddMember(const std::string& name) {
        const std::int64_t id = Controls().AddPlayer(name, 30);
        EXPECT_EQ(Controls().JoinTeam(id, teamId), HttpStatusCode::OK);
        for (Peer* peer : {&ann, &bob}) EXPECT_THAT(peer->Hear(), StartsWith("AddNewMember"));
        return id;
    }

    // Members are built in the order of declaration, and CreateTeam is called on Ann, so she must
    // stand above teamId. Her level 60 and Bob's default 40 make the team score of 100 that the
    // first test expects.
    Peer ann{*server, "Ann", 60};
    Peer bob{*server, "Bob"};
    const std::int64_t teamId = ann.CreateTeam(kOpenTeamType);
    PlayerSocialData snapshot;
};

TEST_F(ServerTeamsTest, OnlyTheLeaderRulesAndTheBannedOnlyLeave) {
    EXPECT_EQ(snapshot.onlinePlayers, 2);
    EXPECT_EQ(snapshot.teamInfo.teamScore, 100);
    const std::string edit = ToJsonText(NewTeamInfo{"Bob's own", "", kClosedTeamType, 0});
    // The target is Ann herself, yet the answer is the plain refusal: the sender's rank decides,
    // not the data.
    for (const char* method : {"KickMember", "AddNewMember", "DenyJoinRequest"}) {
        EXPECT_EQ(bob.Ask(method, ann.Id()), kForbidden) << method;
    }
    EXPECT_EQ(bob.Ask("UpdateTeamInfo", edit), kForbidden);
    EXPECT_EQ(bob.Post("Team/UpdateTeamInfo/{v}", edit).status, 403);
    EXPECT_EQ(ann.Ask("KickMember", ann.Id()), kForbidden);

    // Nor does her rule reach beyond her team, or to those who have not asked.
    const Peer stranger(*server, "Stranger");
    // The stranger is in no team at all here, but has not applied either, and gets the same answer
    // as someone from another team.
    EXPECT_EQ(ann.Ask("AddNewMember", stranger.Id()), "JoinError OtherTeam&" + stranger.Id());
    stranger.Join(kOpenSampleTeam);
    // Sent raw because no answer is due. Had the kick been echoed or refused aloud, Ann would hear
    // that in place of her own line just below.
    ann.SendRaw(ToJsonText(RealTimeMessage{"KickMember", stranger.Id()}));
    EXPECT_THAT(BothHear(ann, "TextMessage", "Hello"), StartsWith("TextMessage"));
    EXPECT_EQ(Controls().CopyOf(stranger.id).teamId, kOpenSampleTeam);

    Controls().Ban(ann.id, PlayerBanType::AbusingChat);
    EXPECT_EQ(ann.Ask("TextMessage", "Hello"), kForbidden);
    // The data names who left and who leads now. Bob's edit, refused above, therefore passes next;
    // when he leaves as the last member the new leader is 0, and the team can no longer be joined.
    EXPECT_EQ(BothHear(ann, "LeaveTeam"), "LeaveTeam " + ann.Id() + "&" + bob.Id());
    EXPECT_EQ(bob.Ask("UpdateTeamInfo", edit), "UpdateTeamInfo " + edit);
    EXPECT_EQ(bob.Ask("LeaveTeam"), "LeaveTeam " + bob.Id() + "&0");
    EXPECT_EQ(bob.Join(teamId), 204);
}

TEST_F(ServerTeamsTest, ApplicationsKicksAndEveryRefusalOfAJoin) {
    BothHear(ann, "UpdateTeamInfo", ToJsonText(NewTeamInfo{"Our team", "", kClosedTeamType, 50}));
    const Peer cat(*server, "Cat", 50);
    const Peer dan(*server, "Dan", 50);
    // The team now asks for level 50, so 49 fails while Cat and Dan pass exactly at the bound. Bob
    // is only level 40 but gets 252, not 253: being a member is found before the level is looked
    // at.
    EXPECT_EQ(Peer(*server, "Novice", 49).Join(teamId), 253);
    EXPECT_EQ(bob.Join(teamId), 252);
    for (const Peer* applicant : {&cat, &dan}) {
        EXPECT_EQ(applicant->Join(teamId), 202);
        // A repeated application gets its own status and no second notice; a stray one would break
        // the exact comparisons below.
        EXPECT_EQ(applicant->Join(teamId), 208);
        for (Peer* peer : {&ann, &bob}) EXPECT_THAT(peer->Hear(), StartsWith("JoinRequset"));
    }
    EXPECT_EQ(cat.Get("Team/CheckTeamState/{me}").body, "0");

    EXPECT_EQ(BothHear(ann, "AddNewMember", cat.Id()),
              fmt::format(R"(AddNewMember {{"playerId":{},"name":"Cat","levelScore":50,"leagueScore":0}})", cat.id));
    EXPECT_EQ(cat.Get("Team/CheckTeamState/{me}").body, std::to_string(teamId));
    EXPECT_EQ(ann.Ask("AddNewMember", cat.Id()), "JoinError Member&" + cat.Id());
    EXPECT_EQ(BothHear(ann, "DenyJoinRequest", dan.Id()), "DenyJoinRequest " + dan.Id());
    EXPECT_EQ(dan.Join(teamId), 242);

    EXPECT_EQ(BothHear(ann, "KickMember", bob.Id()), "KickMember " + bob.Id());
    // Bob hears his own kick, and after it only the closing. If Ann's line still reached him, it
    // would come out of his queue before "closed 204".
    ann.Ask("TextMessage", "He must not hear this");
    EXPECT_EQ(bob.Ask("TextMessage", "Wait!"), "closed 204");
    // A kicked player gets 241, where a denied applicant got 242.
    EXPECT_EQ(bob.Join(teamId), 241);
    // Connect, not Open, since Open throws when the first message is not the team's status.
    bob.Connect();
    EXPECT_EQ(bob.Hear(), "closed 204");
}

// The search finds any part of a name in any case, follows a new name, and shows the totals as members come and go.
TEST_F(ServerTeamsTest, TheSearchFollowsTheNameAndTheTotalsFollowTheMembers) {
    // An answer other than 200 counts as an empty list. The text goes into the path as it is, so
    // spaces must come encoded: "uR%20T" looks for "uR T", which lies within "Our team".
    const auto found = [&](const std::string& text) {
        const HttpAnswer answer = ann.Get("Team/FindTeam/{me}/" + text);
        return answer.status == 200 ? FromJsonText<TeamSearchResult>(answer.body).foundTeams
                                    : std::vector<TeamPrimaryData>{};
    };
    ASSERT_EQ(found("uR%20T").size(), 1u);
    EXPECT_EQ(found("uR%20T")[0].teamId, teamId);
    EXPECT_EQ(found("uR%20T")[0].teamMemberCount, 2);

    ASSERT_EQ(ann.Post("Team/UpdateTeamInfo/{v}", ToJsonText(NewTeamInfo{"Blue Herons", "", kOpenTeamType, 0})).status,
              200);
    // The edit went by HTTP, yet both channels hear of it. These notices must be taken here, or
    // AddMember would meet them instead of its own.
    EXPECT_THAT(ann.Hear(), StartsWith(UPDATE_TEAM_INFO_METHOD));
    EXPECT_THAT(bob.Hear(), StartsWith(UPDATE_TEAM_INFO_METHOD));
    EXPECT_THAT(found("Our%20team"), IsEmpty());
    ASSERT_EQ(found("HERON").size(), 1u);
    const TeamPrimaryData before = found("HERON")[0];
    AddMember("Cyril");
    const TeamPrimaryData after = found("HERON")[0];
    EXPECT_EQ(after.teamMemberCount, 3);
    EXPECT_EQ(after.teamScore, before.teamScore + 30);
}

TEST_F(ServerTeamsTest, ATeamHoldsFifty) {
    // Ann and Bob are the first two, so counting starts at 2: for a limit of fifty, 48 more join.
    for (int i = 2; i < kMaxTeamMembers; ++i) AddMember(fmt::format("Member {}", i));
    EXPECT_EQ(Peer(*server, "Late").Join(teamId), 250);
}

TEST_F(ServerTeamsTest, FiveGiveOneLifeEachAndTheAskerWaitsFourHours) {
    // Fetches Ann's lives from the named list, and reports the ids in "used" as spent in the same
    // request.
    const auto fetch = [&](const std::string& which, std::vector<std::string> used = {}) {
        const std::string body = ToJsonText(PlayerUsedLivesData{ann.id, used});
        return FromJsonText<PlayerLiveData>(ann.PostSigned("Live/" + which + "/{v}", body).body).liveItems;
    };
    std::vector<std::int64_t> others;
    for (int i = 0; i < 5; ++i) others.push_back(AddMember("Giver"));

    EXPECT_EQ(bob.Ask("DonateMember", ann.Id()), "DonateError NoRequest");
    EXPECT_EQ(BothHear(ann, "AskDonation"), "AskDonation " + ann.Id());
    // Her request is open now, but she cannot answer it herself.
    EXPECT_EQ(ann.Ask("DonateMember", ann.Id()), "DonateError NoRequest");
    EXPECT_EQ(BothHear(bob, "DonateMember", ann.Id()), "DonateMember " + ann.Id() + "&" + bob.Id());
    EXPECT_EQ(bob.Ask("DonateMember", ann.Id()), "DonateError GivenBefore");
    const ExtraLiveData bobsLife = fetch("NewLives").at(0);
    EXPECT_EQ(bobsLife.senderName, "Bob");

    // Bob's life and these four make five, so the next giver is one too many and the control
    // throws.
    for (int i = 0; i < 4; ++i) Controls().GiveLife(others[i], ann.id);
    EXPECT_THROW(Controls().GiveLife(others[4], ann.id), std::invalid_argument);
    // Four, not five: Bob's life was handed out by the first fetch and is not new again.
    EXPECT_THAT(fetch("NewLives"), SizeIs(4));
    // Bob reports Ann's life as used under his own id, which leaves it in her list. Only her own
    // report, two lines on, takes it out.
    bob.PostSigned("Live/UseLives/{v}", ToJsonText(PlayerUsedLivesData{bob.id, {bobsLife.liveId}}));
    EXPECT_THAT(fetch("AllLives"), SizeIs(5));
    EXPECT_THAT(fetch("AllLives", {bobsLife.liveId}), AllOf(SizeIs(4), Not(Contains(bobsLife))));

    EXPECT_EQ(ann.Open().teamInfo.weeklyHelps, 5);
    // Four hours are 14,400 seconds: one second short is still too soon, and the second after it
    // is enough.
    Skip(14'399);
    EXPECT_EQ(ann.Ask("AskDonation"), "DonateError TooSoon");
    Skip(1);
    EXPECT_EQ(ann.Ask("AskDonation"), "AskDonation " + ann.Id());
    Skip(TimeSpan::FromDays(7).TotalSeconds());
    EXPECT_EQ(ann.Hear(), "HelpsReset ");
    EXPECT_EQ(ann.Open().teamInfo.weeklyHelps, 0);
}

TEST_F(ServerTeamsTest, TheChatKeepsItsLastLinesAndDropsReportedOnes) {
    std::string echo;
    for (int i = 0; i < 60; ++i) {
        // A pause of a minute before each full allowance keeps the pace limit out of this test.
        if (i % ChatPace::kLinesPerMinute == 0) Skip(60);
        echo = BothHear(bob, "TextMessage", fmt::format("Line \"{}\" ✓", i));
    }
    // The cut leaves the space in front of the JSON, which a parser skips. The quotes and the
    // check mark in the text show that it survives the escaping both ways.
    const auto last = FromJsonText<ChatMessageData>(echo.substr(echo.find(' ')));
    EXPECT_EQ(last.context, "Line \"59\" ✓");
    const std::string line = fmt::format("{}&{}", bob.id, last.createTime);
    EXPECT_EQ(bob.Ask("ReportAbuse", line), kForbidden);

    // Three different reporters remove a line. A Peer with the name "Ann" is the same player as
    // the fixture's Ann, and her second Join changes nothing here.
    for (const char* name : {"Ann", "Cat", "Dan"}) {
        Peer reporter(*server, name);
        reporter.Join(teamId);
        EXPECT_EQ(reporter.Open().MessageCount(), 55);
        EXPECT_EQ(reporter.Ask("ReportAbuse", line), "ReportAbuse " + reporter.Id() + "&" + line);
        // A repeat gets no answer, so the next thing heard is the 406 for the overlong line. Nor
        // does it count: after two reports each from Ann and Cat, Dan still sees all 55.
        reporter.SendRaw(ToJsonText(RealTimeMessage{"ReportAbuse", line}));
        EXPECT_THAT(reporter.Ask("TextMessage", std::string(301, 'x')), HasSubstr("406"));
    }
    EXPECT_EQ(ann.Open().MessageCount(), 54);
}

// Neither a member talking fast nor a crowd of newcomers can push the open requests out of what the members see.
TEST_F(ServerTeamsTest, BurstsOfLinesAndApplicationsLeaveOpenRequestsInPlace) {
    Peer chatter(*server, "Chatter");
    EXPECT_EQ(chatter.Join(teamId), 200);
    for (Peer* peer : {&ann, &bob}) EXPECT_THAT(peer->Hear(), StartsWith("AddNewMember"));
    chatter.Open();
    // Closed from here on, so that later joins become applications instead of members.
    EXPECT_THAT(BothHear(ann, "UpdateTeamInfo", ToJsonText(NewTeamInfo{"Our team", "", kClosedTeamType, 0})),
                StartsWith("UpdateTeamInfo"));
    EXPECT_THAT(chatter.Hear(), StartsWith("UpdateTeamInfo"));
    const auto allHear = [&](const std::string& start, int times) {
        for (Peer* peer : {&ann, &bob, &chatter}) {
            for (int time = 0; time < times; ++time) EXPECT_THAT(peer->Hear(), StartsWith(start)) << time;
        }
    };
    const Peer applicant(*server, "Applicant");
    EXPECT_EQ(applicant.Join(teamId), 202);
    allHear("JoinRequset", 1);
    EXPECT_EQ(BothHear(bob, "AskDonation"), "AskDonation " + bob.Id());
    EXPECT_THAT(chatter.Hear(), StartsWith("AskDonation"));

    std::map<std::string, int> heard;
    // Eleven letters are the length of "TextMessage" and enough to tell an error from it. The
    // clock stands still in this loop, so all 60 lines fall under one minute's allowance.
    for (int line = 0; line < 60; ++line) ++heard[chatter.Ask("TextMessage", "Spam").substr(0, 11)];
    EXPECT_THAT(heard, ElementsAre(Pair("Error The c", 60 - ChatPace::kLinesPerMinute),
                                   Pair("TextMessage", ChatPace::kLinesPerMinute)));
    for (Peer* peer : {&ann, &bob}) {
        for (int line = 0; line < ChatPace::kLinesPerMinute; ++line)
            EXPECT_THAT(peer->Hear(), StartsWith("TextMessage"));
    }

    std::map<int, int> answers;
    for (int newcomer = 0; newcomer < 60; ++newcomer) {
        // The first applicant has used one place already. Were the limit 10, 9 of these 60 would
        // get 202 and the other 51 would get 429.
        ++answers[Peer(*server, fmt::format("Newcomer{}", newcomer)).Join(teamId)];
    }
    // They come from the applicant's address.
    EXPECT_THAT(answers, ElementsAre(Pair(202, chat::kApplicationsFromOneAddress - 1),
                                     Pair(429, 61 - chat::kApplicationsFromOneAddress)));

    // The leader comes back to both requests, as the game shows them.
    const std::vector<std::string> shown = ann.Open().teamMessages;
    const auto isShown = [&](EMessageType type, std::int64_t senderId) {
        return std::ranges::any_of(shown, [&](const std::string& entry) {
            const auto content = FromJsonText<MessageContent>(entry);
            return content.type == type && content.senderId == senderId;
        });
    };
    EXPECT_TRUE(isShown(EMessageType::DonateRequest, bob.id));
    EXPECT_TRUE(isShown(EMessageType::JoinReqeust, applicant.id));
    // Opening anew has emptied Ann's queue of the newcomers' notices, so Ask hears the answer
    // itself.
    EXPECT_EQ(ann.Ask("DonateMember", bob.Id()), "DonateMember " + bob.Id() + "&" + ann.Id());
    EXPECT_THAT(ann.Ask("AddNewMember", applicant.Id()), StartsWith("AddNewMember"));
    chatter.Open();
    Skip(60);
    EXPECT_THAT(chatter.Ask("TextMessage", "Sorry"), StartsWith("TextMessage"));
}

TEST_F(ServerTeamsTest, NonsenseIsAnsweredAndAFloodEndsOnlyThatChannel) {
    // An empty message, JSON that is no object, an unknown method, and data that is no number:
    // each gets an error, and the channel stays open for the next.
    for (const char* bytes : {"", "[]", R"({"methodName":"Dance"})", R"({"methodName":"DonateMember","data":"x"})"}) {
        bob.SendRaw(bytes);
        EXPECT_THAT(bob.Hear(), StartsWith("Error")) << bytes;
    }
    bob.SendRaw(std::string(Listener::kMaxMessageBytes + 1, ' '));
    EXPECT_THAT(bob.Hear(), StartsWith("closed"));
    EXPECT_THAT(ann.Ask("TextMessage", "Hello"), StartsWith("TextMessage"));
}

}  // namespace
}  // namespace yumbo::server
