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

    // A player may hold a few channels at once, one for each device. Beyond that, the oldest is closed with 409.
    static constexpr int kChannelsPerPlayer = 3;

    void Add(Seat seat);
    // Null for a channel that has no seat.
    const Seat* Find(const IChannel& channel) const;
    void Remove(const IChannel& channel);
    // The player hears nothing more. The channel stays open, since a client drops unread messages when it closes.
    void RemovePlayer(Id playerId);
    int PlayersOnline(Id teamId) const;
    // Closes the player's channels with `reason`, once what is held has been delivered.
    void Dismiss(Id playerId, Status reason);

    void Tell(const IChannel& channel, const char* method, std::string data);
    void TellTeam(Id teamId, const char* method, std::string data);
    void TellEveryone(const char* method);

    bool IsHolding() const { return !_held.empty(); }
    void Deliver();
    void Discard() {
        _held.clear();
        _dismissed.clear();
    }

private:
    void Hold(const Seat& seat, const char* method, std::string data);

    std::vector<Seat> _seats;
    std::vector<std::pair<std::weak_ptr<IChannel>, std::string>> _held;
    std::vector<std::pair<std::weak_ptr<IChannel>, Status>> _dismissed;
};

}  // namespace yumbo::server
