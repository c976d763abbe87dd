#include "standins/ServerTest.h"

#include <fmt/format.h>

#include "online/OnlineSettings.h"
#include "online/transport/HashUtillity.h"

namespace yumbo::server {

ServerTest::ServerTest() {
    options = {.dataFolder = dataFolder.Path() / "server",
               .assetFolder = world->Outside().assetFolder,
               .utcNow = clock.Reader()};
    RestartServer();
    options.listen.port = server->Port();
    world->Outside().serverAddress = server->Address();
}

void ServerTest::RestartServer() {
    server.reset();
    server.emplace(options);
}

void ServerTest::Skip(double seconds) {
    clock.Skip(TimeSpan::FromSeconds(seconds));
    server->Open();
}

Peer::Peer(const LocalServer& server, const std::string& name, int level, HttpOptions options)
    : _address(server.Address()), _options(std::move(options)) {
    const auto result = Read<AuthenticationResult>("Authenticate/AutheticateDevice/1.0/" + name + "/None");
    id = result.playerCookie.playerId;
    token = result.playerCookie.sessionToken;
    EXPECT_EQ(Post("Authenticate/SetNikeName/{me}?flagId=2&zoneId=", name).body, "Northland");
    const PlayerServerData progress{.playerId = id, .levelIndex = level};
    EXPECT_EQ(PostSigned("GameData/SyncGameData/{v}", ToJsonText(progress)).status, 200);
}

std::string Peer::Expand(const std::string& path) const {
    return _address + fmt::format(fmt::runtime(path), fmt::arg("v", "1.0/" + token),
                                  fmt::arg("me", "1.0/" + token + "/" + Id()),
                                  fmt::arg("q", "version=1.0&guid=" + token + "&playerId=" + Id()));
}

HttpAnswer Peer::Get(const std::string& path, const HttpHeaders& headers) const {
    return Exchange({Expand(path), headers, std::nullopt, _options});
}

HttpAnswer Peer::Post(const std::string& path, const std::string& body, const HttpHeaders& headers) const {
    return Exchange({Expand(path), headers, body, _options});
}

HttpAnswer Peer::PostSigned(const std::string& path, const std::string& body) const {
    const HashUtillity keys(OnlineSettings::Load().signingKeys);
    return Post(path, body, {{"Authorization", HashUtillity::Sign(body, keys.GetValidationCode(id))}});
}

HttpHeaders Peer::ModuleHeaders() const {
    return {{"x-api-key", "demo-play"}, {"sessionToken", token}, {"playerId", Id()}};
}

std::int64_t Peer::CreateTeam(int type) const {
    return std::stoll(Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{id, "Our team", "", 0, 1, type})).body);
}

int Peer::Join(std::int64_t teamId) const { return Get("Team/JoinTeam/{me}/" + std::to_string(teamId)).status; }

void Peer::Note(std::string message) {
    const std::scoped_lock lock(_mutex);
    if (!message.starts_with(UPDATE_ONLINE_COUNT_METHOD)) _heard.push_back(std::move(message));
    _arrived.notify_one();
}

void Peer::Connect() {
    _socket.reset();
    _heard.clear();
    const WebSocketClient::Listener listener{[] {},
                                             [this](std::string bytes) {
                                                 const auto message = FromJsonText<RealTimeMessage>(bytes);
                                                 Note(message.methodName + " " + message.data);
                                             },
                                             [this](SocketEnd end) { Note("closed " + end.closeDescription); }};
    const std::string address = "ws" + _address.substr(4) + "ws?PlayerId=" + Id() + "&SessionToken=" + token;
    _socket.emplace(Url::Parse(address), _options, listener, nullptr);
}

PlayerSocialData Peer::Open() {
    Connect();
    const std::string first = Hear();
    if (!first.starts_with("TeamStatus ")) throw std::runtime_error("The channel began with " + first);
    return FromJsonText<PlayerSocialData>(first.substr(first.find(' ')));
}

std::string Peer::Hear() {
    std::unique_lock lock(_mutex);
    if (!_arrived.wait_for(lock, std::chrono::seconds(10), [this] { return !_heard.empty(); })) return "nothing";
    std::string message = std::move(_heard.front());
    _heard.pop_front();
    return message;
}

std::string Peer::Ask(const std::string& method, const std::string& data) {
    SendRaw(ToJsonText(RealTimeMessage{method, data}));
    return Hear();
}

}  // namespace yumbo::server
