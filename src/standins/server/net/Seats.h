// The listener's connections, and who may have another. Each address may hold only so many, and team channels only
// part of those, so that some room is always left for requests. A connection that finds no room takes the seat of the
// oldest one that is only waiting, for a request that has not yet come whole or for the goodbye after an answer: from
// its own address if that is full, or else from the address that holds the most. The listener's thread owns it all.
//
// The room in all is as large as the files that the process may open allow, so that many addresses, each at its own
// limit, still leave room for everyone else.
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
    static constexpr std::size_t kSeatsPerAddress = 64;
    static constexpr std::size_t kChannelsPerAddress = 48;
    // Beyond this many connections, the memory that they hold matters more than files.
    static constexpr std::size_t kMostSeats = 4096;
    // Files kept for the server's own use: its database, its certificate, and what the process around it opens.
    static constexpr std::size_t kReservedFiles = 64;

    // All but an eighth of the seats may be team channels.
    explicit Seats(std::size_t seats) : _most(seats), _mostChannels(seats - seats / 8) {}
    // As many seats as the process may open files for, up to kMostSeats, having raised its limit of open files as far
    // as the system allows.
    static Seats ForThisProcess();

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

    std::size_t _most;
    std::size_t _mostChannels;
    std::map<std::uint64_t, Holder> _holders;  // In the order they came.
    std::map<std::string, Tally> _byAddress;
    std::size_t _channels = 0;
    std::uint64_t _nextNumber = 0;
};

}  // namespace yumbo::server
