// What a signed-in player may send to the local server: "GET target" or "POST target" on the first line, headers up to
// an empty line, then the body; or "WS" and a message for the team channel. $TOKEN stands for the player's token. The
// body is signed, so that it gets past the door. The server must not fail, nor touch the progress of player 1001.
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/VirtualClock.h"
#include "fuzz/FuzzTarget.h"
#include "online/api/PlayerServerData.h"
#include "online/transport/HashUtillity.h"
#include "standins/server/Dispatcher.h"
#include "standins/server/rules/Players.h"

namespace yumbo::fuzz {
namespace {

using namespace server;

constexpr std::string_view kTokenMark = "$TOKEN";

struct DeafChannel final : IChannel {
    void Send(std::string) override {}
    void Close(Status) override {}
};

class RequestTarget final : public FuzzTarget {
public:
    RequestTarget() {
        _bystander = SignIn("bystander-device").playerId;
        _bystandersCopy = BystandersCopy();
        _server.Transact([this](Realm& realm) {
            _keys.emplace(realm.settings.signingKeys);
            _moduleKey = realm.settings.apiKey;
        });
    }

private:
    void Feed(std::string_view input) override {
        // An earlier input may have logged the player out.
        if (Get(fmt::format("Team/CheckTeamState/1.0/{}/{}", _player.sessionToken, _player.playerId)).status !=
            Status::OK) {
            _player = SignIn("own-device");
        }
        _clock.Skip(TimeSpan::FromSeconds(30));
        const int errors = Log::ErrorCount();

        std::string text(input);
        for (size_t at; (at = text.find(kTokenMark)) != std::string::npos;) {
            text.replace(at, kTokenMark.size(), _player.sessionToken);
        }
        text.starts_with("WS\n") ? SendOnChannel(text.substr(3)) : SendRequest(text);

        if (Log::ErrorCount() > errors) throw std::logic_error("The server failed");
        if (BystandersCopy() != _bystandersCopy) throw std::logic_error("Another player's progress was changed");
    }

    void SendRequest(std::string_view text) {
        Request request;
        request.method = TakeUntil(text, " ") == "GET" ? Method::Get : Method::Post;
        request.target = TakeUntil(text, "\n");
        for (std::string line; !(line = TakeUntil(text, "\n")).empty();) {
            std::string_view value = line;
            const std::string name = TakeUntil(value, ": ");
            request.headers[name] = value;
        }
        request.body = text;
        request.headers["authorization"] = HashUtillity::Sign(text, _keys->GetValidationCode(_player.playerId));
        request.headers["x-api-key"] = _moduleKey;
        Answer(request);
    }

    void SendOnChannel(const std::string& message) {
        Get(fmt::format("Team/JoinTeam/1.0/{}/{}/1", _player.sessionToken, _player.playerId));
        const auto channel = std::make_shared<DeafChannel>();
        _server.OnOpened(channel, {.target = fmt::format("/ws?SessionToken={}&PlayerId={}", _player.sessionToken,
                                                         _player.playerId)});
        _server.OnMessage(*channel, message);
        _server.OnClosed(*channel);
    }

    // Without a listener, the server answers at once.
    Reply Answer(const Request& request) {
        Reply reply;
        _server.OnRequest(request, [&](Reply answer) { reply = std::move(answer); });
        return reply;
    }

    Reply Get(const std::string& path) { return Answer({.target = '/' + path}); }

    PlayerCookie SignIn(const std::string& device) {
        const Reply reply = Get("Authenticate/AutheticateDevice/1.0/" + device + "/None");
        const PlayerCookie cookie = FromJsonText<AuthenticationResult>(reply.body).playerCookie;
        // Teams take no beginners, and nobody without a name.
        _server.Transact([&](Realm& realm) {
            realm.db.Run("UPDATE players SET level = 50, name = 'Ann' WHERE id = ?", cookie.playerId);
        });
        return cookie;
    }

    std::string BystandersCopy() {
        std::string copy;
        _server.Transact(
            [&](Realm& realm) { copy = ToJsonText(players::CopyOf(realm, players::Get(realm, _bystander))); });
        return copy;
    }

    TemporaryFolder _data;
    VirtualClock _clock;
    World _world{{.dataFolder = _data.Path()}};
    Dispatcher _server{
        {.dataFolder = _data.Path(), .assetFolder = _world.Outside().assetFolder, .utcNow = _clock.Reader()}};
    std::optional<HashUtillity> _keys;
    std::string _moduleKey;
    PlayerCookie _player;
    Id _bystander = 0;
    std::string _bystandersCopy;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRequestTarget() { return std::make_unique<RequestTarget>(); }

}  // namespace yumbo::fuzz
