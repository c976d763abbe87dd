// The listener's connections, and who may have another. Each address may hold only so many, and team channels only
// part of those, so that some room is always left for requests. A connection that finds no room takes the seat of the
// oldest one that is only waiting, for a request that has not yet come whole or for the goodbye after an answer: from
// its own address if that is full, or else from the address that holds the most. The listener's thread owns it all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace yumbo::server {

class Seats {
public:
    static constexpr std::size_t kSeats = 512;
    static constexpr std::size_t kSeatsPerAddress = 64;
    static constexpr std::size_t kChannels = 448;
    static constexpr std::size_t kChannelsPerAddress = 48;

    enum class Use { Waiting, Busy, Channel };

    // Held by a connection for as long as it lasts.
    class Seat {
    public:
        Seat(Seat&& other) noexcept : _seats(std::exchange(other._seats, nullptr)), _number(other._number) {}
        Seat& operator=(Seat&&) = delete;
        ~Seat();

        void Set(Use use) const;
        // Sets Channel if there is room for one.
        bool TakeChannel() const;

    private:
        friend class Seats;
        Seat(Seats& seats, std::uint64_t number) : _seats(&seats), _number(number) {}

        Seats* _seats;
        std::uint64_t _number;
    };

    // Nothing if there is no room. `cut` ends the connection, should another need its seat; the seat is free from then.
    std::optional<Seat> Take(const std::string& address, std::function<void()> cut);

private:
    struct Holder {
        std::string address;
        Use use = Use::Waiting;
        std::function<void()> cut;
    };
    struct Tally {
        std::size_t seats = 0;
        std::size_t channels = 0;
    };

    bool MakeRoom(const std::string& address);
    void Leave(std::uint64_t number);

    std::map<std::uint64_t, Holder> _holders;  // In the order they came.
    std::map<std::string, Tally> _byAddress;
    std::size_t _channels = 0;
    std::uint64_t _nextNumber = 0;
};

}  // namespace yumbo::server
