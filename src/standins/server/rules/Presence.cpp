/*
 * Keeps a seat for each open team channel and two queues, one of messages and one of closings.
 * Telling and dismissing only fill the queues; Deliver empties them, and Discard drops them.
 * Recipients are chosen when a message is told, so a seat added later does not get it.
 */
#include "standins/server/rules/Presence.h"

#include <algorithm>
#include <set>

#include "online/api/RealTimeMessage.h"

namespace yumbo::server {

void Presence::Add(Seat seat) {
    const Id playerId = seat.playerId;
    _seats.push_back(std::move(seat));
    auto excess = std::ranges::count(_seats, playerId, &Seat::playerId) - kChannelsPerPlayer;
    // New seats go to the end, so the walk from the front meets the oldest first. A player's
    // fourth channel gives 4 - 3 = 1 excess, and the first seat found is dismissed.
    for (auto oldest = _seats.begin(); excess > 0; ++oldest) {
        if (oldest->playerId != playerId) continue;
        _dismissed.emplace_back(oldest->channel, Status::Conflict);
        --excess;
    }
}

// The pointer leads into _seats and is good only until a seat is added or removed.
const Presence::Seat* Presence::Find(const IChannel& channel) const {
    const auto found = std::ranges::find(_seats, &channel, [](const Seat& seat) { return seat.channel.lock().get(); });
    return found == _seats.end() ? nullptr : &*found;
}

void Presence::Remove(const IChannel& channel) {
    std::erase_if(_seats, [&](const Seat& seat) { return seat.channel.lock().get() == &channel; });
}

// Messages already held for the player are still delivered.
void Presence::RemovePlayer(Id playerId) {
    std::erase_if(_seats, [&](const Seat& seat) { return seat.playerId == playerId; });
}

void Presence::Dismiss(Id playerId, Status reason) {
    for (const Seat& seat : _seats) {
        if (seat.playerId == playerId) _dismissed.emplace_back(seat.channel, reason);
    }
}

int Presence::PlayersOnline(Id teamId) const {
    // A set, so that a player with two devices counts once.
    std::set<Id> players;
    for (const Seat& seat : _seats) {
        if (seat.teamId == teamId) players.insert(seat.playerId);
    }
    return static_cast<int>(players.size());
}

void Presence::Tell(const IChannel& channel, const char* method, std::string data) {
    if (const Seat* seat = Find(channel)) Hold(*seat, method, std::move(data));
}

void Presence::TellTeam(Id teamId, const char* method, std::string data) {
    for (const Seat& seat : _seats) {
        if (seat.teamId == teamId) Hold(seat, method, data);
    }
}

void Presence::TellEveryone(const char* method) {
    for (const Seat& seat : _seats) Hold(seat, method, "");
}

void Presence::Hold(const Seat& seat, const char* method, std::string data) {
    _held.emplace_back(seat.channel, ToJsonText(RealTimeMessage{method, std::move(data)}));
}

void Presence::Deliver() {
    // The queue is emptied before the loop, so a message told during a Send waits for the next
    // Deliver and does not disturb the iteration.
    for (auto& [channel, message] : std::exchange(_held, {})) {
        if (const auto open = channel.lock()) open->Send(std::move(message));
    }
    for (const auto& [channel, reason] : std::exchange(_dismissed, {})) {
        if (const auto open = channel.lock()) {
            // The seat goes before the channel closes, so nothing told during Close is held for
            // it.
            Remove(*open);
            open->Close(reason);
        }
    }
}

}  // namespace yumbo::server
