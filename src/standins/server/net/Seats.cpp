/*
 * Keeps one entry per seat in _holders, under a number that only rises, so the map's order is the
 * order of age. The tallies in _byAddress and _channels repeat what the entries say and have to
 * change with them, in Take, Set and Leave. A connection's Seat is a number that is looked up at
 * each use, so calls on a seat that was taken away change nothing.
 */
#include "standins/server/net/Seats.h"

#include <algorithm>

#include <sys/resource.h>

namespace yumbo::server {

Seats Seats::ForThisProcess() {
    constexpr rlim_t kWanted = kMostSeats + kReservedFiles;
    rlimit files{.rlim_cur = 1024, .rlim_max = 1024};  // The usual, should the system not say.
    getrlimit(RLIMIT_NOFILE, &files);
    // The hard limit may be "unlimited", which the system refuses as a soft one.
    for (const rlim_t raised : {files.rlim_max, std::min(files.rlim_max, kWanted)}) {
        if (files.rlim_cur >= raised) break;
        const rlimit wanted{.rlim_cur = raised, .rlim_max = files.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &wanted) == 0) {
            files = wanted;
            break;
        }
    }
    const rlim_t open = std::min(files.rlim_cur, kWanted);
    // With 1024 files this gives 960 seats, of which 840 may be channels; with 128 files or fewer
    // it gives 64.
    return Seats(open > 2 * kReservedFiles ? static_cast<std::size_t>(open - kReservedFiles) : kReservedFiles);
}

Seats::Seat::~Seat() {
    if (_seats) _seats->Leave(_number);
}

void Seats::Seat::Set(Use use) const {
    const auto found = _seats->_holders.find(_number);
    if (found == _seats->_holders.end() || found->second.use == use) return;
    Holder& holder = found->second;
    std::size_t& addressChannels = _seats->_byAddress[holder.address].channels;
    // Only a step into or out of Channel moves the counts; between Waiting and Busy they stay.
    if (holder.use == Use::Channel) {
        --_seats->_channels;
        --addressChannels;
    } else if (use == Use::Channel) {
        ++_seats->_channels;
        ++addressChannels;
    }
    holder.use = use;
}

bool Seats::Seat::TakeChannel() const {
    const auto found = _seats->_holders.find(_number);
    if (found == _seats->_holders.end()) return false;
    if (_seats->_channels >= _seats->_mostChannels ||
        _seats->_byAddress[found->second.address].channels >= kChannelsPerAddress) {
        return false;
    }
    Set(Use::Channel);
    return true;
}

std::optional<Seats::Seat> Seats::Take(const std::string& address, std::function<void()> cut) {
    if (!MakeRoom(address)) return std::nullopt;
    const std::uint64_t number = _nextNumber++;
    _holders.emplace(number, Holder{address, Use::Waiting, std::move(cut)});
    ++_byAddress[address].seats;
    return Seat(*this, number);
}

bool Seats::MakeRoom(const std::string& address) {
    const bool isAddressFull = _byAddress[address].seats >= kSeatsPerAddress;
    if (!isAddressFull && _holders.size() < _most) return true;

    std::string from = address;
    if (!isAddressFull) {
        std::size_t most = 0;
        for (const auto& [number, holder] : _holders) {
            const std::size_t seats = _byAddress[holder.address].seats;
            // An address counts with all its seats but must have one that is Waiting; on a tie the
            // address with the older waiting seat stays chosen.
            if (holder.use == Use::Waiting && seats > most) std::tie(most, from) = std::tie(seats, holder.address);
        }
    }
    const auto oldest = std::ranges::find_if(
        _holders, [&](const auto& entry) { return entry.second.use == Use::Waiting && entry.second.address == from; });
    if (oldest == _holders.end()) return false;
    const std::function<void()> cut = std::move(oldest->second.cut);
    // Leave destroys the entry, hence the cut moved out first. The cut connection's own Seat finds
    // its number gone when it ends, so nothing is counted down twice.
    Leave(oldest->first);
    cut();
    return true;
}

void Seats::Leave(std::uint64_t number) {
    const auto found = _holders.find(number);
    if (found == _holders.end()) return;
    const Holder& holder = found->second;
    Tally& tally = _byAddress[holder.address];
    --tally.seats;
    if (holder.use == Use::Channel) {
        --tally.channels;
        --_channels;
    }
    // Before the entry is erased, because the address is read from it.
    if (tally.seats == 0) _byAddress.erase(holder.address);
    _holders.erase(found);
}

}  // namespace yumbo::server
