// What the server refuses, keeps secret and survives.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "online/api/AccountRecords.h"
#include "online/api/ChatRecords.h"
#include "standins/RawHttp.h"
#include "standins/ServerTest.h"
#include "standins/server/api/Router.h"
#include "standins/server/store/Database.h"
#include "support/Certificate.h"
#include "support/HiddenNames.h"

namespace yumbo::server {
namespace {

using namespace testing;
using ServerSafetyTest = ServerTest;

// Gives the answer's status line.
std::string SendBytes(std::uint16_t port, const std::string& bytes) {
    // A plain socket is used because the malformed bytes must reach the server exactly as written.
    // The buffer starts as 200 NULs: if the connection fails or nothing comes back, it holds no
    // '\r', the whole buffer is returned, and no expected status is found in it.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    std::string answer(200, '\0');
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        // MSG_NOSIGNAL matters for the oversized cases. A server that answers and closes before it
        // has read all 600,000 bytes would otherwise raise SIGPIPE here and end the whole test
        // program.
        send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        recv(socket, answer.data(), answer.size(), 0);
    }
    close(socket);
    return answer.substr(0, answer.find('\r'));
}

TEST_F(ServerSafetyTest, MalformedAndOversizedRequestsGetA4xx) {
    // The last case is a well-formed request to the same path. Its 200 shows that the refusals
    // above it come from what is wrong with each request and not from the path.
    const std::pair<std::string, const char*> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", "400"},
        {"GET /probe HTTP/1.1\r\nContent-Length: many\r\n\r\n", "400"},
        {"GET /probe%zz HTTP/1.1\r\n\r\n", "400"},
        {"GET /probe%4 HTTP/1.1\r\n\r\n", "400"},
        {"GET /probe%FF HTTP/1.1\r\n\r\n", "400"},
        {"GET /../../etc/passwd HTTP/1.1\r\n\r\n", "404"},
        {"DELETE /probe HTTP/1.1\r\n\r\n", "405"},
        {"POST /probe HTTP/1.1\r\nContent-Length: 600000\r\n\r\n" + std::string(600'000, 'x'), "413"},
        {"GET /probe HTTP/1.1\r\nX: " + std::string(20'000, 'x') + "\r\n\r\n", "431"},
        {"GET /probe HTTP/1.1\r\n\r\n", "200"},
    };
    for (const auto& [bytes, status] : cases) {
        EXPECT_THAT(SendBytes(server->Port(), bytes), HasSubstr(status)) << bytes.substr(0, 50);
    }

    const Peer ann(*server, "Ann");
    // In turn: cut-off JSON, a list where an object belongs, 100,000 nested lists, a text where a
    // number belongs, and a number far too large for a level.
    for (const std::string& body : {std::string("{"), std::string("[]"), std::string(100'000, '['),
                                    fmt::format(R"({{"playerId":{},"levelIndex":"high"}})", ann.id),
                                    fmt::format(R"({{"playerId":{},"levelIndex":2000000000}})", ann.id)}) {
        // The bodies are signed, so a refusal can only concern their content: an unsigned one
        // would get 401 before that, as TokensSignaturesAndKeysAreChecked shows.
        EXPECT_EQ(ann.PostSigned("GameData/SyncGameData/{v}", body).status, 400) << body.substr(0, 50);
    }
    for (const char* body : {"{}", "[1]", "[{}]", R"([{"Id":"a","Name":"b","Progress":"c"}])"}) {
        EXPECT_EQ(ann.Post("api/events/progress", body, ann.ModuleHeaders()).status, 400) << body;
    }
    // Two letters are too few, while the three of "Ann" are accepted in the next test. Spaces
    // alone leave nothing after trimming, and a line break is refused inside a name though it is
    // trimmed from the ends.
    for (const char* name : {"Al", "   ", "A name that is far too long", "Two\nlines", "\xFF\xFF\xFF"}) {
        EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=1", name).status, 406) << name;
    }
    EXPECT_EQ(ann.Get("Team/JoinTeam/{me}/first").status, 400);
    // The level is read from the server's own copy: none of the refused bodies above may have
    // changed it, not even in part.
    EXPECT_EQ(Controls().CopyOf(ann.id).levelIndex, 40);
}

// Names are shown to every player, so they are kept as they are shown: trimmed, with nothing hidden in them.
TEST_F(ServerSafetyTest, NamesAreStoredTrimmedAndHideNothing) {
    const Peer ann(*server, "Ann");
    const std::int64_t teamId = ann.CreateTeam(kOpenTeamType);
    // Reads both names back through a route that players use, so the test sees what others are
    // shown and not just the status of the change. Ann founded the team, which makes her its
    // member at 0.
    const auto shown = [&] {
        const auto team = ann.Read<TeamFullData>(fmt::format("Team/TeamFullData?{{q}}&teamId={}", teamId));
        return std::pair(team.membersData.at(0).name, team.primaryData.teamName);
    };
    const auto renameTeam = [&](const std::string& name) {
        return ann.Post("Team/UpdateTeamInfo/{v}", ToJsonText(NewTeamInfo{name, "", kOpenTeamType, 0})).status;
    };

    // "Ann" with thirty of these spaces has 33 characters, more than either kind of name may have.
    // It is accepted only because trimming comes before the length is checked.
    std::string ideographicSpaces;
    for (int space = 0; space < 30; ++space) ideographicSpaces += "\u3000";
    const std::pair<std::string, std::string> accepted[] = {
        {"\r\n\tAnn Lee\f ", "Ann Lee"},
        {"Ann" + ideographicSpaces, "Ann"},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
         "\u0645\u06CC\u200C\u062E\u0648\u0627\u0645"},  // A Persian joiner.
        {"Ann \u2764\uFE0F", "Ann \u2764\uFE0F"},
    };
    for (const auto& [sent, stored] : accepted) {
        EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=1", sent).status, 200) << sent;
        EXPECT_EQ(renameTeam(sent), 200) << sent;
        EXPECT_EQ(shown(), std::pair(stored, stored));
    }

    for (const char* hiding : kHidingNames) {
        EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=1", hiding).status, 406) << hiding;
        EXPECT_EQ(renameTeam(hiding), 406) << hiding;
    }
    // This is the last name of the accepted list, so none of the refused names replaced it.
    EXPECT_EQ(shown().first, "Ann \u2764\uFE0F");
    for (const char* showing : kShowingNames) {
        EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=1", showing).status, 200) << showing;
        EXPECT_EQ(renameTeam(showing), 200) << showing;
        EXPECT_EQ(shown(), std::pair(std::string(showing), std::string(showing)));
    }

    // The game allows a team name half as long again as a player's.
    const std::string thirty(30, 'T');
    // Thirty is the exact limit for a team: 30 characters are taken and 31 refused, while a
    // player's name is already refused at 30.
    EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=1", thirty).status, 406);
    EXPECT_EQ(renameTeam(thirty), 200);
    EXPECT_EQ(renameTeam(thirty + "T"), 406);
}

TEST_F(ServerSafetyTest, TokensSignaturesAndKeysAreChecked) {
    Peer ann(*server, "Ann");
    const Peer bob(*server, "Bob");
    // Level 99 differs from the 40 that Ann has, so the check of her copy after the loop would
    // reveal any request that got through.
    const std::string annsBody = ToJsonText(PlayerServerData{.playerId = ann.id, .levelIndex = 99});

    for (const char* path : {"GameData/SyncGameData/{v}", "League/SetLeagueLevel/{v}", "Live/AllLives/{v}",
                             "Live/NewLives/{v}", "Live/UseLives/{v}"}) {
        SCOPED_TRACE(path);
        // Three refusals are told apart: no signature, a signature of the right shape that does
        // not match, and a genuine one by another player. The first two get 401 and the last 403,
        // because Bob is known but may not write Ann's data.
        EXPECT_EQ(ann.Post(path, annsBody).status, 401);
        // 43 characters and one '=' are the Base64 form of 32 bytes, so this value is not refused
        // merely for its length.
        EXPECT_EQ(ann.Post(path, annsBody, {{"Authorization", std::string(43, 'A') + '='}}).status, 401);
        EXPECT_EQ(bob.PostSigned(path, annsBody).status, 403);
    }
    EXPECT_EQ(Controls().CopyOf(ann.id).levelIndex, 40);
    EXPECT_EQ(ann.Get("api/events", {{"x-api-key", "guess"}}).status, 401);
    EXPECT_EQ(ann.Get("Authenticate/AutheticateDevice/0.9/Ann/None").status, 205);

    // Bob's token belongs to a live session, but the addresses still carry Ann's id, so the server
    // has to match token and player and not only find the token. The same holds for the module's
    // headers and for the channel, which closes with the same status.
    for (const std::string& token : {bob.token, std::string("guess"), std::string("Ann")}) {
        ann.token = token;
        EXPECT_EQ(ann.Join(kOpenSampleTeam), 401);
        EXPECT_EQ(ann.Post("api/events/progress", "[]", ann.ModuleHeaders()).status, 401);
        ann.Connect();
        EXPECT_EQ(ann.Hear(), "closed 401");
    }
}

TEST_F(ServerSafetyTest, NoRouteServesOnePlayerInAnothersName) {
    const Peer ann(*server, "Ann");
    const Peer bob(*server, "Bob");
    const std::string annsBody = ToJsonText(PlayerServerData{.playerId = ann.id});
    HttpHeaders headers = ann.ModuleHeaders();
    // The rest of the headers stay Ann's, so they mix two players as the path below does. This
    // relies on the order in which ModuleHeaders lists its entries.
    headers[1] = bob.ModuleHeaders()[1];

    // The cases come from the server's own route tables, so a route added to one of these areas is
    // tested without a change here.
    for (const auto area :
         {AccountRoutes, ProgressRoutes, PlayerServiceRoutes, TeamRoutes, TournamentRoutes, ModuleRoutes}) {
        for (const Route& route : area()) {
            if (route.access == Access::Anyone || route.access == Access::Module) continue;
            // The addresses are format strings known only at run time, hence fmt::runtime. Each
            // takes as many of the values as it has placeholders, and fmt ignores the rest. Bob's
            // token stands beside Ann's id.
            const std::string path = fmt::format(fmt::runtime(route.address), "1.0", bob.token, ann.id, 1, 1);
            const HttpAnswer answer = route.method == Method::Get      ? bob.Get(path, headers)
                                      : route.access == Access::Signed ? bob.PostSigned(path, annsBody)
                                                                       : bob.Post(path, annsBody, headers);
            // Either status will do: a signed route can recognise Bob's signature and forbid the
            // act with 403, while a token that does not fit the player gives 401.
            EXPECT_THAT(answer.status, AnyOf(401, 403)) << route.address;
        }
    }
}

TEST_F(ServerSafetyTest, SearchTextIsOnlyText) {
    const Peer ann(*server, "Ann");
    // If the text were used as a pattern, "%25", which decodes to a percent sign, and "___" would
    // match nearly every name. "te" is part of what the search below finds, yet gets 204, as two
    // letters are too few to search by.
    for (const char* text : {"..", "%25", "___", "%27%20OR%201%3D1--", "a%2Fb", "%22)(%22%20OR", "te"}) {
        EXPECT_EQ(ann.Get(std::string("Team/FindTeam/{me}/") + text).status, 204) << text;
    }
    EXPECT_EQ(ann.Read<TeamSearchResult>("Team/FindTeam/{me}/TEA%20cl").TeamCount(), 1);
}

TEST_F(ServerSafetyTest, AnAccountTravelsByCredentialAndNoSecretIsStored) {
    const std::string password = "hunter22";
    const Peer ann(*server, "Ann", 77);
    const Peer other(*server, "Other");
    // Both players register with the same password, so the later refusals must come from the
    // account asked for and not from a password nobody uses.
    const auto registerAs = [&](const Peer& peer, const std::string& email) {
        return peer.Post("Authenticate/Signin/1.0/device/" + peer.token,
                         ToJsonText(PlayerSigninData{peer.id, password, "", email}));
    };
    const auto logIn = [&](const std::string& email, const std::string& pass) {
        return other.Post("Authenticate/Login/{v}", ToJsonText(PlayerLoginData{other.id, email}), {{"Pass", pass}});
    };
    const auto storedLogin = [&](const std::string& pass) {
        return ann.Get("Authenticate/LoginAuthentication/1.0/ann%40example.org", {{"Pass", pass}}).status;
    };

    const std::string credential = registerAs(ann, "Ann@example.org").body;
    // The address differs from Ann's only in its capital letter and still counts as taken. Logging
    // in with the small letter works for the same reason.
    EXPECT_EQ(registerAs(other, "ann@example.org").status, 208);
    EXPECT_EQ(logIn("nobody@example.org", password).status, 204);
    EXPECT_EQ(logIn("ann@example.org", "hunter23").status, 401);
    // Other's credential is genuine, but for another account, so it must not open Ann's.
    EXPECT_EQ(logIn("ann@example.org", registerAs(other, "other@example.org").body).status, 401);
    const auto login = FromJsonText<AuthenticationResult>(logIn("ann@example.org", password).body);
    // Level 77 is what Ann was created with; that it arrives in a log-in made from Other's session
    // shows that the account has moved.
    EXPECT_EQ(login.playerServerData.levelIndex, 77);
    EXPECT_EQ(login.playerCookie.playerUserName, "ann@example.org");
    EXPECT_THAT(login.playerCookie.playerPassword, Not(AnyOf("", password)));
    EXPECT_EQ(storedLogin(credential), 200);

    EXPECT_EQ(ann.Get("Authenticate/Logout/{me}/ann%40example.org", {{"Pass", credential}}).status, 200);
    EXPECT_EQ(storedLogin(credential), 401);
    // The log-out named only the first credential, but the one given to the other device ends with
    // it, and so does Ann's session. Her device then counts as new and gets another player.
    EXPECT_EQ(storedLogin(login.playerCookie.playerPassword), 401);
    EXPECT_EQ(ann.Join(kOpenSampleTeam), 401);
    EXPECT_NE(Peer(*server, "Ann").id, ann.id);

    server.reset();
    const std::string file = files::Read(options.dataFolder / "server.db").value();
    // The address is expected in the file, which proves that a plain search of its bytes finds
    // stored text. Without this, the missing secrets below would prove nothing.
    EXPECT_NE(file.find("ann@example.org"), std::string::npos);
    for (const std::string& secret : {password, login.playerCookie.playerPassword, other.token}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ServerSafetyTest, LoggingOutEndsEverySessionOfThePlayer) {
    const Peer ann(*server, "Ann");
    const std::string credential = ann.Post("Authenticate/Signin/1.0/device/" + ann.token,
                                            ToJsonText(PlayerSigninData{ann.id, "hunter22", "", "ann@example.org"}))
                                       .body;
    // This peer begins as a player of its own, then takes over a second session of Ann's and her
    // id. The join that follows shows that the session works before it is ended.
    Peer elsewhere(*server, "AnnElsewhere");
    elsewhere.token =
        FromJsonText<AuthenticationResult>(
            ann.Get("Authenticate/LoginAuthentication/1.0/ann%40example.org", {{"Pass", credential}}).body)
            .playerCookie.sessionToken;
    elsewhere.id = ann.id;
    EXPECT_EQ(elsewhere.Join(kOpenSampleTeam), 200);
    elsewhere.Open();

    EXPECT_EQ(ann.Get("Authenticate/Logout/{me}/ann%40example.org", {{"Pass", credential}}).status, 200);
    // The log-out came through Ann's first session, yet the open channel of the second is closed
    // too, without that device sending anything.
    EXPECT_EQ(elsewhere.Hear(), "closed 401");
    EXPECT_EQ(elsewhere.Get("Team/CheckTeamState/{me}").status, 401);
    EXPECT_EQ(ann.Get("Team/CheckTeamState/{me}").status, 401);
}

// Each device that has logged in keeps a credential of its own in place of the password.
TEST_F(ServerSafetyTest, LoggingOutEndsThePasswordLogInEverywhereAndACredentialEndsUnused) {
    const std::string password = "hunter22";
    const Peer ann(*server, "Ann");
    const std::string first = ann.Post("Authenticate/Signin/1.0/device/" + ann.token,
                                       ToJsonText(PlayerSigninData{ann.id, password, "", "ann@example.org"}))
                                  .body;
    const RawHttp phone("127.0.0.2", server->Port());
    const RawHttp tablet("127.0.0.3", server->Port());
    const auto logIn = [](const RawHttp& device, const std::string& pass) {
        return device.Get("Authenticate/LoginAuthentication/1.0/ann%40example.org", {{"Pass", pass}});
    };
    const auto cookieOf = [](const RawAnswer& answer) {
        return FromJsonText<AuthenticationResult>(answer.body).playerCookie;
    };

    // The phone trades the password for a credential of its own, while the tablet uses the one
    // from registration. The tablet's log-out must therefore end a credential that it never held.
    const PlayerCookie phones = cookieOf(logIn(phone, password));
    EXPECT_EQ(logIn(phone, phones.playerPassword).status, 200);
    const PlayerCookie tablets = cookieOf(logIn(tablet, first));
    EXPECT_EQ(tablet
                  .Get(fmt::format("Authenticate/Logout/1.0/{}/{}/ann%40example.org", tablets.sessionToken, ann.id),
                       {{"Pass", first}})
                  .status,
              200);
    // Sent again and again, an ended credential is no guess that could slow the owner.
    for (int attempt = 0; attempt < 10; ++attempt) {
        for (const std::string& kept : {first, phones.playerPassword}) {
            EXPECT_EQ(logIn(phone, kept).status, 401);
            EXPECT_EQ(logIn(tablet, kept).status, 401);
        }
    }

    // The game's form logs in again by password, with the session that the log-out ended.
    EXPECT_EQ(tablet
                  .Post("Authenticate/Login/1.0/" + tablets.sessionToken,
                        ToJsonText(PlayerLoginData{ann.id, "ann@example.org"}), {{"Pass", password}})
                  .status,
              200);
    const RawAnswer again = logIn(phone, password);
    ASSERT_EQ(again.status, 200);
    const std::string kept = cookieOf(again).playerPassword;
    // The two steps add up to 58 days, well over a month, so the second log-in succeeds only if
    // the first one renewed the credential.
    for (const double days : {29, 29}) {
        Skip(days * 86'400.0);
        EXPECT_EQ(logIn(phone, kept).status, 200) << days;
    }
    Skip(31 * 86'400.0);
    EXPECT_EQ(logIn(phone, kept).status, 401);
    // Only the credential ran out: the password still opens the account.
    EXPECT_EQ(logIn(phone, password).status, 200);
}

TEST_F(ServerSafetyTest, ASessionEndsAfterAMonthUnused) {
    const Peer ann(*server, "Ann");
    for (const int days : {29, 29}) {
        Skip(days * 86'400.0);
        EXPECT_EQ(ann.Get("Team/CheckTeamState/{me}").status, 200) << days;
    }
    Skip(31 * 86'400.0);
    EXPECT_EQ(ann.Get("Team/CheckTeamState/{me}").status, 401);

    // A session from before sessions ended is taken as long unused.
    const Peer bob(*server, "Bob");
    server.reset();
    {
        // The scripts take the file's layout back one change after another, and the last sets
        // user_version to 1, so the restarted server has to upgrade it. Dropping lastUsed loses
        // the time of Bob's last use. The block closes this connection before the server opens the
        // file.
        Database old(options.dataFolder / "server.db");
        old.RunScript(kWithoutPlainFile);
        old.RunScript(kWithoutFoldedNames);
        old.RunScript(kWithoutTournamentTotals);
        old.RunScript(kWithoutTeamTotals);
        old.RunScript(
            "ALTER TABLE secrets DROP COLUMN lastUsed; DROP INDEX messagesBySender; "
            "ALTER TABLE messages DROP COLUMN address; PRAGMA user_version = 1");
    }
    RestartServer();
    EXPECT_EQ(bob.Get("Team/CheckTeamState/{me}").status, 401);
    // Only the session has ended: the same device gets a new one for the same player.
    EXPECT_EQ(Peer(*server, "Bob").id, bob.id);
}

TEST_F(ServerSafetyTest, SessionsTeamsAndPlannedAnswersOutlastARestart) {
    Peer ann(*server, "Ann");
    ann.Join(kOpenSampleTeam);
    EXPECT_TRUE(ann.Open().hasReward);
    ann.Ask("TextMessage", "Still here?");
    ann.Ask("AskDonation");

    RestartServer();
    // No status follows "closed" here, unlike the "closed 401" of an ended session, so the token
    // stays good and Open works again below.
    EXPECT_EQ(ann.Hear(), "closed ");
    Skip(60);
    const PlayerSocialData snapshot = ann.Open();
    EXPECT_FALSE(snapshot.hasReward);
    // The donation was asked for before the 60 seconds were skipped, so its age counts on across
    // the restart. The reward, given at the first opening, is not offered twice.
    EXPECT_EQ(snapshot.LastDonateDate(), 60);
    // At least two, since the team's other members may have written as well. The order is that of
    // sending: first the text, then the request.
    ASSERT_GE(snapshot.MessageCount(), 2);
    EXPECT_EQ(FromJsonText<MessageContent>(snapshot.teamMessages[0]).MessageData()->text, "Still here?");
    EXPECT_THAT(*FromJsonText<MessageContent>(snapshot.teamMessages[1]).DonateData(), SizeIs(3));
}

TEST_F(ServerSafetyTest, ADamagedFileIsSetAsideButOneInUseIsLeftAlone) {
    const std::int64_t firstId = Peer(*server, "Ann").id;
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
    ServerOptions otherPort = options;
    // Port 0 lets the system pick a free port, so this second failure can only come from the data
    // folder that the running server holds, not from a port in use.
    otherPort.listen.port = 0;
    EXPECT_THROW(LocalServer(otherPort).Open(), std::runtime_error);
    EXPECT_EQ(Controls().CopyOf(firstId).levelIndex, 40);

    server.reset();
    files::WriteAtomically(options.dataFolder / "server.db", std::string(5000, 'x'));
    RestartServer();
    // The same id as the first player's shows that numbering began again in a new, empty database.
    // The unreadable file is kept under another name and not deleted.
    EXPECT_EQ(Peer(*server, "Ann").id, firstId);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "server.db.damaged"));
}

TEST_F(ServerSafetyTest, OnlyTheOwnerMayReadTheFiles) {
    namespace fs = std::filesystem;
    const auto expectOwnersOnly = [&] {
        // The new player and the feedback make the server write before its files are looked at.
        const Peer ann(*server, "Ann");
        EXPECT_EQ(ann.Post("Support/Feedback/{me}", ToJsonText(PlayerFeedback{"ann@example.org", "Hello"})).status,
                  200);
        EXPECT_EQ(fs::status(options.dataFolder).permissions(), fs::perms::owner_all);
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(options.dataFolder)) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
            ++files;
        }
        // Without this count, an empty folder would pass the loop unchecked.
        EXPECT_GE(files, 2);  // The database and its log.
    };
    expectOwnersOnly();

    // As an earlier version left them.
    server.reset();
    // Read access is added for the group and for others, so the second check passes only if the
    // server narrows the rights of a file that already exists.
    fs::permissions(options.dataFolder / "server.db", fs::perms::others_read | fs::perms::group_read,
                    fs::perm_options::add);
    RestartServer();
    expectOwnersOnly();
}

TEST_F(ServerSafetyTest, WithACertificateBothProtocolsRunOverTls) {
    const Certificate certificate(dataFolder.Path());
    options.listen.certificate = certificate.file;
    options.listen.privateKey = certificate.key;
    RestartServer();

    // The client is told to trust the test's own certificate. Joining goes over HTTP and Open over
    // the channel, so both are covered.
    Peer ann(*server, "Ann", 40, {.trustedCertificate = options.listen.certificate});
    ann.Join(kOpenSampleTeam);
    EXPECT_EQ(ann.Open().TeamId(), kOpenSampleTeam);
    // Sent without TLS, the same request that gets 200 from a plain server must not be served on
    // this port.
    EXPECT_THAT(SendBytes(server->Port(), "GET /probe HTTP/1.1\r\n\r\n"), Not(HasSubstr("200")));
}

}  // namespace
}  // namespace yumbo::server
