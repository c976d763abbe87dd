// Who has the team channel open, and the messages on their way to them. Messages are held until the change that they
// tell of is stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "standins/server/net/Http.h"

namespace yumbo::server {

using Id = std::int64_t;

class Presence {
public:
    struct Seat {
        std::weak_ptr<IChannel> channel;
        Id playerId = 0;
        Id teamId = 0;
    };

    void Add(Seat seat) { _seats.push_back(std::move(seat)); }
    // Null for a channel that has no seat.
    const Seat* Find(const IChannel& channel) const;
    void Remove(const IChannel& channel);
    // The player hears nothing more. The channel stays open, since a client drops unread messages when it closes.
    void RemovePlayer(Id playerId);
    int PlayersOnline(Id teamId) const;

    void Tell(const IChannel& channel, const char* method, std::string data);
    void TellTeam(Id teamId, const char* method, std::string data);
    void TellEveryone(const char* method);

    bool IsHolding() const { return !_held.empty(); }
    void Deliver();
    void Discard() { _held.clear(); }

private:
    void Hold(const Seat& seat, const char* method, std::string data);

    std::vector<Seat> _seats;
    std::vector<std::pair<std::weak_ptr<IChannel>, std::string>> _held;
};

}  // namespace yumbo::server
