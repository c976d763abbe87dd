// Open requests against strangers and talk: free accounts from elsewhere cannot shut a closed team to a real applicant,
// and no amount of chat pushes a request for lives or an application out of what the members see.
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "online/api/ChatRecords.h"
#include "standins/RawHttp.h"
#include "standins/ServerTest.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/ChatPace.h"

namespace yumbo::server {
namespace {

using namespace testing;

// A free account made by hand on another machine, as anyone may make any number of them.
class Stranger {
public:
    Stranger(const LocalServer& server, const std::string& from, const std::string& name) : _http(from, server.Port()) {
        const auto cookie =
            FromJsonText<AuthenticationResult>(_http.Get("Authenticate/AutheticateDevice/1.0/" + name + "/None").body)
                .playerCookie;
        id = cookie.playerId;
        _token = cookie.sessionToken;
        EXPECT_EQ(
            _http.Post(fmt::format("Authenticate/SetNikeName/1.0/{}/{}?flagId=2&zoneId=", _token, id), name).status,
            200);
    }

    int Join(std::int64_t teamId) const {
        return _http.Get(fmt::format("Team/JoinTeam/1.0/{}/{}/{}", _token, id, teamId)).status;
    }
    std::string Id() const { return std::to_string(id); }

    std::int64_t id = 0;

private:
    RawHttp _http;
    std::string _token;
};

// Ann founds a team and keeps its channel open.
class ServerTeamRequestsTest : public ServerTest {
protected:
    void Found(int type) {
        teamId = ann.CreateTeam(type);
        ann.Open();
    }

    // What a leader's game shows when the channel opens, oldest first.
    static std::vector<MessageContent> Entries(Peer& leader) {
        std::vector<MessageContent> entries;
        for (const std::string& entry : leader.Open().teamMessages)
            entries.push_back(FromJsonText<MessageContent>(entry));
        return entries;
    }
    static std::vector<std::int64_t> Senders(const std::vector<MessageContent>& entries, EMessageType type) {
        std::vector<std::int64_t> senders;
        for (const MessageContent& entry : entries) {
            if (entry.type == type) senders.push_back(entry.senderId);
        }
        return senders;
    }
    static std::vector<std::int64_t> Applicants(Peer& leader) {
        return Senders(Entries(leader), EMessageType::JoinReqeust);
    }

    void HearsApplication(const Stranger& applicant) {
        EXPECT_THAT(ann.Hear(), AllOf(StartsWith("JoinRequset"), HasSubstr(applicant.Id())));
    }

    Peer ann{*server, "Ann", 60};
    std::int64_t teamId = 0;
};

TEST_F(ServerTeamRequestsTest, ThrowawaysFromOneAddressLeaveAClosedTeamOpenToARealApplicant) {
    Found(kClosedTeamType);
    std::map<int, int> answers;
    std::vector<Stranger> throwaways;
    for (int account = 0; account < 12; ++account) {
        const Stranger& throwaway = throwaways.emplace_back(*server, "127.0.0.2", fmt::format("Throwaway{}", account));
        ++answers[throwaway.Join(teamId)];
    }
    EXPECT_THAT(answers, ElementsAre(Pair(202, chat::kApplicationsFromOneAddress),
                                     Pair(429, 12 - chat::kApplicationsFromOneAddress)));
    for (int heard = 0; heard < chat::kApplicationsFromOneAddress; ++heard) HearsApplication(throwaways[heard]);

    const Stranger player(*server, "127.0.0.3", "Player");
    EXPECT_EQ(player.Join(teamId), 202);
    HearsApplication(player);
    EXPECT_THAT(Applicants(ann), ElementsAre(throwaways[0].id, throwaways[1].id, player.id));

    // A denial shuts that address out of the team: the place that it frees goes to another address, not to a fresh
    // account from there.
    EXPECT_EQ(ann.Ask("DenyJoinRequest", throwaways[0].Id()), "DenyJoinRequest " + throwaways[0].Id());
    EXPECT_EQ(Stranger(*server, "127.0.0.2", "Again").Join(teamId), 242);
    EXPECT_EQ(throwaways.back().Join(teamId), 242);
    const Stranger other(*server, "127.0.0.4", "Other");
    EXPECT_EQ(other.Join(teamId), 202);
    HearsApplication(other);
    EXPECT_THAT(Applicants(ann), ElementsAre(throwaways[1].id, player.id, other.id));
    EXPECT_THAT(ann.Ask("AddNewMember", player.Id()), StartsWith("AddNewMember"));
}

// A stranger keeps the list full from ten machines or more, one place on each, with a fresh account for every try,
// while the leader watches: every third step the leader denies the oldest of the strangers' applications, and at every
// step the strangers first try again from each machine, and then a real applicant on a machine of their own tries. Each
// denial shuts its machine out of the team, so that the strangers soon have fewer machines than the list has places:
// the applicant comes in within as many denials as they had machines beyond that, and stays.
TEST_F(ServerTeamRequestsTest, AFewDenialsClearACrowdFromManyMachinesForGood) {
    constexpr int kStepsPerDenial = 3;
    constexpr int kShut = chat::kMostOpenApplications - 1;  // Machines too few to fill the list one each.
    int made = 0;
    for (const int machines : {10, 12, 20}) {
        SCOPED_TRACE(fmt::format("{} machines", machines));
        Peer leader(*server, fmt::format("Leader{}", machines), 60);
        const std::int64_t team = leader.CreateTeam(kClosedTeamType);
        const Stranger player(*server, "127.0.0.3", fmt::format("Player{}", machines));
        std::map<std::int64_t, int> machineOf;
        std::set<int> denied;
        std::map<int, int> answersToDenied;
        int denials = 0;
        std::optional<int> listedAfter;
        for (int step = 0; step < kStepsPerDenial * (machines - kShut + 2); ++step) {
            if (step % kStepsPerDenial == kStepsPerDenial - 1) {
                for (const std::int64_t applicant : Applicants(leader)) {
                    if (!machineOf.contains(applicant)) continue;
                    const std::string id = std::to_string(applicant);
                    EXPECT_EQ(leader.Ask("DenyJoinRequest", id), "DenyJoinRequest " + id);
                    denied.insert(machineOf[applicant]);
                    ++denials;
                    break;
                }
            }
            for (int machine = 1; machine <= machines; ++machine) {
                const Stranger stranger(*server, fmt::format("127.0.{}.{}", machines, machine),
                                        fmt::format("Stranger{}", made++));
                machineOf[stranger.id] = machine;
                const int answer = stranger.Join(team);
                if (denied.contains(machine)) ++answersToDenied[answer];
            }
            if (!listedAfter && player.Join(team) == 202) listedAfter = denials;
        }
        EXPECT_THAT(listedAfter, Optional(Le(machines - kShut)));
        EXPECT_THAT(answersToDenied, ElementsAre(Pair(242, Gt(0))));
        EXPECT_THAT(Applicants(leader), Contains(player.id));
        EXPECT_THAT(leader.Ask("AddNewMember", player.Id()), StartsWith("AddNewMember"));
    }
}

// Ten machines with one free account each keep their applications to the team too short for the leader to deny: each
// account holds its three applications and moves on through six closed teams of the stranger's own, and whenever its
// newest ends the one to the team, it applies to the team again at once. The leader denies every application that it
// has seen listed for a while, which none of these ever is. Each machine may end only two applications at the team
// within the hour, and its account is then refused there: so a real applicant on a machine of their own, who tries at
// every step, is listed without a denial.
TEST_F(ServerTeamRequestsTest, ApplicationsEndedBeforeTheLeaderCanDenyThemCannotKeepTheListFull) {
    constexpr int kMachines = chat::kMostOpenApplications;
    constexpr int kOwnTeams = 6;
    constexpr int kSteps = 30;
    constexpr int kDenialDelay = chat::kApplicationsPerPlayer + 1;  // In steps, each of one application from each.
    Found(kClosedTeamType);
    std::deque<Peer> ownLeaders;
    std::vector<std::int64_t> own;
    for (int team = 0; team < kOwnTeams; ++team)
        own.push_back(ownLeaders.emplace_back(*server, fmt::format("Own{}", team)).CreateTeam(kClosedTeamType));

    struct Cycler {
        Stranger account;
        std::deque<std::int64_t> open;  // Its applications as it counts them, oldest first.
        int next = 0;
    };
    std::deque<Cycler> cyclers;
    std::map<int, int> answersAtTeam;
    // Tells whether the application ended the one to Ann's team.
    const auto apply = [&](Cycler& cycler, std::int64_t team) {
        const int answer = cycler.account.Join(team);
        if (team == teamId) ++answersAtTeam[answer];
        if (answer != 202) return false;
        cycler.open.push_back(team);
        if (std::ssize(cycler.open) <= chat::kApplicationsPerPlayer) return false;
        const std::int64_t ended = cycler.open.front();
        cycler.open.pop_front();
        return ended == teamId;
    };
    for (int machine = 1; machine <= kMachines; ++machine) {
        Cycler& cycler = cyclers.emplace_back(
            Stranger(*server, fmt::format("127.0.5.{}", machine), fmt::format("Cycler{}", machine)));
        apply(cycler, teamId);
    }

    const Stranger player(*server, "127.0.0.3", "Player");
    std::map<std::pair<std::int64_t, std::int64_t>, int> seenAt;  // Each application by its sender and time.
    int denials = 0;
    std::optional<int> listedAt;
    for (int step = 0; step < kSteps && !listedAt; ++step) {
        for (Cycler& cycler : cyclers) {
            if (apply(cycler, own[cycler.next++ % kOwnTeams])) apply(cycler, teamId);
        }
        if (player.Join(teamId) == 202) listedAt = step;
        for (const MessageContent& entry : Entries(ann)) {
            if (entry.type != EMessageType::JoinReqeust || entry.senderId == player.id) continue;
            const int seen = seenAt.try_emplace({entry.senderId, entry.createTime}, step).first->second;
            if (step - seen < kDenialDelay) continue;
            const std::string id = std::to_string(entry.senderId);
            EXPECT_EQ(ann.Ask("DenyJoinRequest", id), "DenyJoinRequest " + id);
            ++denials;
        }
    }
    // Each machine has two places, and its applications to the team last three steps each.
    EXPECT_THAT(listedAt, Optional(Le(chat::kApplicationsFromOneAddress * chat::kApplicationsPerPlayer)));
    EXPECT_EQ(denials, 0);
    EXPECT_THAT(answersAtTeam,
                ElementsAre(Pair(202, kMachines * chat::kApplicationsFromOneAddress), Pair(429, Ge(kMachines))));
    EXPECT_THAT(ann.Ask("AddNewMember", player.Id()), StartsWith("AddNewMember"));
}

// A stranger on one machine makes a fresh account for every try at the team, and ends each application at once by
// applying to three teams of its own. The applications that the machine's accounts end at the team count together:
// after two within the hour, the next one from there stays on the list when its account applies elsewhere, where the
// leader sees it, and a denial shuts the machine out for the week.
TEST_F(ServerTeamRequestsTest, FreshAccountsOnOneMachineEndNoMoreApplicationsAtATeamThanOneAccount) {
    Found(kClosedTeamType);
    std::deque<Peer> own;
    std::vector<Stranger> accounts;
    std::vector<std::int64_t> stayed;
    for (int account = 0; account < chat::kLapsesFromOneAddress + chat::kApplicationsFromOneAddress; ++account) {
        const Stranger& fresh = accounts.emplace_back(*server, "127.0.0.2", fmt::format("Fresh{}", account));
        EXPECT_EQ(fresh.Join(teamId), 202) << account;
        for (int team = 0; team < chat::kApplicationsPerPlayer; ++team) {
            const Peer& leader = own.emplace_back(*server, fmt::format("Own{}x{}", account, team));
            EXPECT_EQ(fresh.Join(leader.CreateTeam(kClosedTeamType)), 202) << account;
        }
        if (account >= chat::kLapsesFromOneAddress) stayed.push_back(fresh.id);
        EXPECT_THAT(Applicants(ann), ElementsAreArray(stayed)) << account;
    }
    EXPECT_EQ(Stranger(*server, "127.0.0.2", "Crowding").Join(teamId), 429);
    const std::string first = std::to_string(stayed.front());
    EXPECT_EQ(ann.Ask("DenyJoinRequest", first), "DenyJoinRequest " + first);
    EXPECT_EQ(Stranger(*server, "127.0.0.2", "Denied").Join(teamId), 242);
}

// A free account on an address that others share (a household, a carrier's) ends its applications to closed teams by
// applying on elsewhere, twice at each team, and then waits out the hour at those teams. Its neighbours there may still
// apply to each of them, and stay listed for the leaders to answer. Such an application does not end when its sender
// applies elsewhere while its address has ended all that it may at that team: a neighbour who holds only those makes
// no further application until the hour is over.
TEST_F(ServerTeamRequestsTest, ApplicationsThatOneAccountEndedLeaveTheTeamsOpenToItsNeighbours) {
    std::deque<Peer> leaders;
    std::deque<Peer> others;
    std::vector<std::int64_t> teams;
    std::vector<std::int64_t> elsewhere;
    for (int team = 0; team < chat::kApplicationsPerPlayer; ++team) {
        teams.push_back(leaders.emplace_back(*server, fmt::format("Leader{}", team)).CreateTeam(kClosedTeamType));
        elsewhere.push_back(others.emplace_back(*server, fmt::format("Other{}", team)).CreateTeam(kClosedTeamType));
    }
    const Stranger player(*server, "127.0.0.3", "Player");
    for (int round = 0; round < chat::kLapsesFromOneAddress; ++round) {
        for (const std::int64_t team : teams) EXPECT_EQ(player.Join(team), 202);
        for (const std::int64_t team : elsewhere) EXPECT_EQ(player.Join(team), 202);
    }
    for (Peer& leader : leaders) EXPECT_THAT(Applicants(leader), IsEmpty());
    for (const std::int64_t team : teams) EXPECT_EQ(player.Join(team), 429);

    const Stranger neighbour(*server, "127.0.0.3", "Neighbour");
    for (const std::int64_t team : teams) EXPECT_EQ(neighbour.Join(team), 202);
    EXPECT_EQ(neighbour.Join(elsewhere[0]), 429);
    for (Peer& leader : leaders) EXPECT_THAT(Applicants(leader), ElementsAre(neighbour.id));
    Skip(3'600);
    EXPECT_EQ(neighbour.Join(elsewhere[0]), 202);
    EXPECT_THAT(Applicants(leaders[0]), IsEmpty());
    EXPECT_THAT(Applicants(leaders[1]), ElementsAre(neighbour.id));
}

// What a denial costs a real applicant: a week away from that team, for them and for another player on their address.
// Other teams stay open to them, and after the week this one too.
TEST_F(ServerTeamRequestsTest, ADenialShutsTheTeamToTheApplicantAndTheirAddressForAWeek) {
    Found(kClosedTeamType);
    const Stranger player(*server, "127.0.0.3", "Player");
    EXPECT_EQ(player.Join(teamId), 202);
    HearsApplication(player);
    EXPECT_EQ(ann.Ask("DenyJoinRequest", player.Id()), "DenyJoinRequest " + player.Id());
    const Stranger neighbour(*server, "127.0.0.3", "Neighbour");
    EXPECT_EQ(player.Join(teamId), 242);
    EXPECT_EQ(neighbour.Join(teamId), 242);
    EXPECT_EQ(Stranger(*server, "127.0.0.4", "Other").Join(teamId), 202);
    EXPECT_EQ(player.Join(Peer(*server, "Bob").CreateTeam(kClosedTeamType)), 202);

    Skip(6 * 86'400.0);
    EXPECT_EQ(neighbour.Join(teamId), 242);
    Skip(86'400.0);
    EXPECT_EQ(neighbour.Join(teamId), 202);
    EXPECT_EQ(player.Join(teamId), 202);
}

// Strangers make free accounts on a few machines and apply from each as often as it may, while a real applicant from
// a machine of their own waits. However the strangers share out their addresses, they push out only their own.
TEST_F(ServerTeamRequestsTest, StrangersOnOtherAddressesCannotFlushARealApplicant) {
    struct Crowd {
        int addresses;
        int applications;
        bool isApplicantFirst;      // Otherwise the list is full of strangers when the applicant comes.
        bool hasNeighbour = false;  // A stranger on the applicant's address applies just after them.
    };
    int strangers = 0;
    for (const Crowd crowd : {Crowd{5, 40, true}, Crowd{5, 40, false}, Crowd{7, 40, false}, Crowd{9, 40, true},
                              Crowd{20, 40, true}, Crowd{40, 40, true}, Crowd{5, 40, true, true}}) {
        SCOPED_TRACE(fmt::format("{} addresses, applicant {}{}", crowd.addresses,
                                 crowd.isApplicantFirst ? "first" : "last", crowd.hasNeighbour ? ", neighbour" : ""));
        Peer leader(*server, fmt::format("Leader{}", strangers), 60);
        const std::int64_t team = leader.CreateTeam(kClosedTeamType);
        std::map<int, int> answers;
        const auto flood = [&](int applications) {
            for (int application = 0; application < applications; ++application) {
                const Stranger stranger(*server, fmt::format("127.0.1.{}", 1 + application % crowd.addresses),
                                        fmt::format("Stranger{}", strangers++));
                ++answers[stranger.Join(team)];
            }
        };
        if (!crowd.isApplicantFirst) flood(chat::kMostOpenApplications);
        const Stranger player(*server, "127.0.0.3", fmt::format("Player{}", strangers));
        EXPECT_EQ(player.Join(team), 202);
        if (crowd.hasNeighbour) {
            EXPECT_EQ(Stranger(*server, "127.0.0.3", fmt::format("Neighbour{}", strangers++)).Join(team), 202);
        }
        flood(crowd.applications);

        EXPECT_THAT(answers, ElementsAre(Pair(202, Ge(chat::kMostOpenApplications - 2)), Pair(429, Gt(0))));
        const std::vector<std::int64_t> listed = Applicants(leader);
        EXPECT_EQ(std::ssize(listed), chat::kMostOpenApplications);
        EXPECT_THAT(listed, Contains(player.id));
        EXPECT_THAT(leader.Ask("AddNewMember", player.Id()), StartsWith("AddNewMember"));
    }
}

// Five addresses fill the list two each, and a real applicant from a sixth still reaches the leader: the newest
// application of those addresses gives way. A stranger's newcomer takes no place from an address that holds as many as
// its own would.
TEST_F(ServerTeamRequestsTest, AFullListLetsGoOfTheNewestFromTheAddressesHoldingMost) {
    Found(kClosedTeamType);
    std::vector<Stranger> strangers;
    for (int application = 0; application < chat::kMostOpenApplications; ++application) {
        const Stranger& stranger = strangers.emplace_back(*server, fmt::format("127.0.1.{}", 1 + application / 2),
                                                          fmt::format("Stranger{}", application));
        EXPECT_EQ(stranger.Join(teamId), 202) << application;
        HearsApplication(stranger);
    }
    const Stranger player(*server, "127.0.0.3", "Player");
    EXPECT_EQ(player.Join(teamId), 202);
    EXPECT_EQ(ann.Hear(), "DenyJoinRequest " + strangers.back().Id());
    HearsApplication(player);

    // The fifth address now holds one, and a second from there would hold as many as the others: it is refused, as is
    // one from the applicant's own address, which would hold two.
    EXPECT_EQ(Stranger(*server, "127.0.1.5", "Again").Join(teamId), 429);
    EXPECT_EQ(Stranger(*server, "127.0.0.3", "Neighbour").Join(teamId), 429);
    // A newcomer from elsewhere takes a place from one of the addresses that hold two, the newest first.
    const Stranger other(*server, "127.0.1.6", "Other");
    EXPECT_EQ(other.Join(teamId), 202);
    EXPECT_EQ(ann.Hear(), "DenyJoinRequest " + strangers[7].Id());
    HearsApplication(other);
    EXPECT_THAT(Applicants(ann),
                ElementsAre(strangers[0].id, strangers[1].id, strangers[2].id, strangers[3].id, strangers[4].id,
                            strangers[5].id, strangers[6].id, strangers[8].id, player.id, other.id));
    // One application from each of ten addresses leaves no address that holds more than another's share.
    for (int machine = 0; machine < 3; ++machine) {
        EXPECT_EQ(
            Stranger(*server, fmt::format("127.0.2.{}", 1 + machine), fmt::format("Late{}", machine)).Join(teamId),
            202);
    }
    EXPECT_EQ(Stranger(*server, "127.0.2.9", "Latest").Join(teamId), 429);
    EXPECT_THAT(Applicants(ann), Contains(player.id));
    // A denied one makes room again, and a dropped one may apply again.
    EXPECT_EQ(ann.Ask("DenyJoinRequest", strangers[0].Id()), "DenyJoinRequest " + strangers[0].Id());
    EXPECT_EQ(strangers[9].Join(teamId), 202);
}

TEST_F(ServerTeamRequestsTest, APlayerHoldsAFewApplicationsAtOnce) {
    Found(kClosedTeamType);
    std::deque<Peer> leaders;
    std::vector<std::int64_t> teams{teamId};
    for (int other = 1; other <= chat::kApplicationsPerPlayer; ++other) {
        teams.push_back(leaders.emplace_back(*server, fmt::format("Leader{}", other)).CreateTeam(kClosedTeamType));
    }
    const Stranger player(*server, "127.0.0.3", "Player");
    for (const std::int64_t team : teams) EXPECT_EQ(player.Join(team), 202);
    HearsApplication(player);
    EXPECT_EQ(ann.Hear(), "DenyJoinRequest " + player.Id());
    EXPECT_THAT(Applicants(ann), IsEmpty());
    for (Peer& leader : leaders) EXPECT_THAT(Applicants(leader), ElementsAre(player.id));
    // Ann's list no longer holds the player, who may apply again.
    EXPECT_EQ(player.Join(teamId), 202);
    EXPECT_THAT(Applicants(ann), ElementsAre(player.id));
    EXPECT_THAT(Applicants(leaders[0]), IsEmpty());

    // Ending it a second time within the hour keeps the player off Ann's team until the hour is over.
    for (const std::int64_t team : {teams[1], teams[2], teams[3]}) EXPECT_EQ(player.Join(team), 202);
    EXPECT_THAT(Applicants(ann), IsEmpty());
    EXPECT_EQ(player.Join(teamId), 429);
    EXPECT_EQ(player.Join(Peer(*server, "Bob").CreateTeam(kClosedTeamType)), 202);
    Skip(3'600);
    EXPECT_EQ(player.Join(teamId), 202);
}

// Five newcomers from one place each say all that they may in a minute.
TEST_F(ServerTeamRequestsTest, NewcomersTalkingInAnOpenTeamLeaveALifeRequestOpen) {
    Found(kOpenTeamType);
    Peer bob(*server, "Bob");
    EXPECT_EQ(bob.Join(teamId), 200);
    bob.Open();
    EXPECT_EQ(bob.Ask("AskDonation"), "AskDonation " + bob.Id());

    std::deque<Peer> newcomers;
    for (int newcomer = 0; newcomer < 5; ++newcomer) {
        Peer& talker = newcomers.emplace_back(*server, fmt::format("Newcomer{}", newcomer));
        EXPECT_EQ(talker.Join(teamId), 200);
        talker.Open();
        for (int line = 0; line < ChatPace::kLinesPerMinute; ++line) {
            EXPECT_THAT(talker.Ask("TextMessage", fmt::format("Hello {}", line)), StartsWith("TextMessage"));
        }
    }
    const std::vector<MessageContent> shown = Entries(ann);
    EXPECT_EQ(std::ssize(shown), chat::kHistoryLength);
    EXPECT_THAT(Senders(shown, EMessageType::DonateRequest), ElementsAre(bob.id));
    EXPECT_EQ(ann.Ask("DonateMember", bob.Id()), "DonateMember " + bob.Id() + "&" + ann.Id());
}

// A member chats at the allowed pace for five minutes; the requests keep their places at the start of the history.
TEST_F(ServerTeamRequestsTest, ChatInAClosedTeamLeavesTheRequestsWhereTheyWere) {
    Found(kClosedTeamType);
    Peer bob(*server, "Bob");
    EXPECT_EQ(bob.Join(teamId), 202);
    EXPECT_THAT(ann.Hear(), StartsWith("JoinRequset"));
    EXPECT_THAT(ann.Ask("AddNewMember", bob.Id()), StartsWith("AddNewMember"));
    bob.Open();
    EXPECT_EQ(bob.Ask("AskDonation"), "AskDonation " + bob.Id());
    const Stranger applicant(*server, "127.0.0.3", "Applicant");
    EXPECT_EQ(applicant.Join(teamId), 202);
    EXPECT_THAT(bob.Hear(), StartsWith("JoinRequset"));

    int said = 0;
    for (int minute = 0; minute < 5; ++minute) {
        Skip(60);
        for (int line = 0; line < ChatPace::kLinesPerMinute; ++line) {
            EXPECT_THAT(bob.Ask("TextMessage", fmt::format("Line {}", said++)), StartsWith("TextMessage"));
        }
    }
    const std::vector<MessageContent> shown = Entries(ann);
    ASSERT_EQ(std::ssize(shown), chat::kHistoryLength);
    EXPECT_EQ(shown[0].type, EMessageType::DonateRequest);
    EXPECT_EQ(shown[1].type, EMessageType::JoinReqeust);
    EXPECT_EQ(shown[1].senderId, applicant.id);
    EXPECT_EQ(shown[2].MessageData()->text, fmt::format("Line {}", said - chat::kHistoryLength + 2));
    EXPECT_EQ(shown.back().MessageData()->text, fmt::format("Line {}", said - 1));

    EXPECT_EQ(ann.Ask("DonateMember", bob.Id()), "DonateMember " + bob.Id() + "&" + ann.Id());
    EXPECT_THAT(ann.Ask("AddNewMember", applicant.Id()), StartsWith("AddNewMember"));
}

// The game shows the last entries of the history only, so requests alone never outgrow it: when members' requests for
// lives and applications would, an application gives way, as it does in a full list.
TEST_F(ServerTeamRequestsTest, RequestsAloneNeverOutgrowTheHistory) {
    Found(kOpenTeamType);
    EXPECT_EQ(ann.Ask("AskDonation"), "AskDonation " + ann.Id());
    constexpr int kAskers = chat::kHistoryLength - chat::kMostOpenApplications;
    std::int64_t quiet = 0;
    for (int member = 1; member <= kAskers; ++member) {
        quiet = Controls().AddPlayer(fmt::format("Member {}", member), 30);
        EXPECT_EQ(Controls().JoinTeam(quiet, teamId), HttpStatusCode::OK);
        if (member < kAskers) Controls().AskForLives(quiet);
    }
    ann.Open();
    EXPECT_THAT(ann.Ask("UpdateTeamInfo", ToJsonText(NewTeamInfo{"Our team", "", kClosedTeamType, 0})),
                StartsWith("UpdateTeamInfo"));
    // Two from each of five machines, and a third from the last.
    std::vector<Stranger> applicants;
    for (int machine = 0; machine <= chat::kMostOpenApplications; ++machine) {
        applicants.emplace_back(*server, fmt::format("127.0.0.{}", 10 + std::min(machine / 2, 4)),
                                fmt::format("Applicant{}", machine));
        if (machine < chat::kMostOpenApplications) EXPECT_EQ(applicants.back().Join(teamId), 202);
    }
    EXPECT_EQ(std::ssize(Entries(ann)), chat::kHistoryLength);

    // The last member asks, and then one more player applies: each time the newest application of an address that
    // holds two makes room, and the newcomer from that address may not take it back.
    Controls().AskForLives(quiet);
    EXPECT_EQ(ann.Hear(), "DenyJoinRequest " + applicants[9].Id());
    EXPECT_EQ(ann.Hear(), "AskDonation " + std::to_string(quiet));
    EXPECT_EQ(applicants.back().Join(teamId), 429);
    EXPECT_EQ(Stranger(*server, "127.0.0.20", "Newcomer").Join(teamId), 202);
    EXPECT_EQ(ann.Hear(), "DenyJoinRequest " + applicants[7].Id());
    EXPECT_THAT(ann.Hear(), StartsWith("JoinRequset"));

    const std::vector<MessageContent> shown = Entries(ann);
    EXPECT_EQ(std::ssize(shown), chat::kHistoryLength);
    EXPECT_EQ(std::ssize(Senders(shown, EMessageType::DonateRequest)), kAskers + 1);
    std::vector<std::int64_t> kept;
    for (std::size_t applicant = 0; applicant < 9; ++applicant) {
        if (applicant != 7) kept.push_back(applicants[applicant].id);
    }
    EXPECT_THAT(Senders(shown, EMessageType::JoinReqeust), AllOf(SizeIs(9), IsSupersetOf(kept)));
}

}  // namespace
}  // namespace yumbo::server
