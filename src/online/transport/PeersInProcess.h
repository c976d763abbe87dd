// The servers that run in this process beside the game, such as the built-in one, and the team channel's messages on
// their way between them and the game. Every step of an exchange with such a server is work of this process, which a
// virtual clock waits for however slowly a busy machine runs it; a peer elsewhere may never answer, and gets only a
// patience (Workers::Awaits), unless it is the game's own server run in another process, which is vouched for. From
// any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Workers.h"
#include "online/transport/Url.h"

namespace yumbo {

class PeersInProcess {
public:
    // While the handle lives, the server at `address` ("http://127.0.0.1:40123/") is one of them.
    [[nodiscard]] static std::shared_ptr<void> Add(const std::string& address);
    // While the handle lives, the game's own server at `address`, in another process that a test runs, answers each
    // request however slowly a busy machine runs it, and a request to it is waited for as to one of these. Its team
    // channel's messages are not, since its end of them is not here to say when it has handled one.
    [[nodiscard]] static std::shared_ptr<void> Vouch(const std::string& address);
    // One of these, whose team channel's messages are waited for too.
    static bool Has(const Url& url);
    static Workers::Awaits AwaitsFrom(const Url& url) {
        return Answers(url) ? Workers::Awaits::ThisProcess : Workers::Awaits::OutsidePeer;
    }
    // The limit of real time on an exchange with the server at `url`, which is `limit` under a real clock and for a
    // peer elsewhere. Under a virtual clock, one of these servers, or one vouched for, has as long as the clock waits
    // for it before it calls it a hang, so that a slow machine fails no exchange that the clock would still wait for.
    static std::chrono::milliseconds Limit(const Url& url, std::chrono::milliseconds limit);

    // A channel is known to both of its ends by the game's end of the connection, as ChannelKey writes it. The game
    // opens it once connected to such a server, and the server joins it as it takes the upgrade. From then on, each
    // message or answer that either end is sending holds the world of `mailbox` still until the other end has handled
    // it, and a close or a drop that one end sends, until both ends have let go of the channel: the first end to let go
    // holds the world until the other has heard of it and let go too, so that a refusal, a close or a failure is heard
    // and handled by both before time moves on. For any other key they do nothing, so that a server can call them for
    // every channel.
    static std::string ChannelKey(const std::string& address, std::uint16_t port);
    static void OpenChannel(const std::string& key, const Mailbox& mailbox, std::string peer);
    // The server's end, which lets go as the handle goes.
    [[nodiscard]] static std::shared_ptr<void> JoinChannel(const std::string& key);
    static void Sending(const std::string& key);
    static void Handled(const std::string& key);
    // The game's end lets go.
    static void CloseChannel(const std::string& key);

private:
    // One of these, or one vouched for.
    static bool Answers(const Url& url);
};

}  // namespace yumbo
