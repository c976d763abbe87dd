#include "standins/server/net/Seats.h"

#include <algorithm>

namespace yumbo::server {

Seats::Seat::~Seat() {
    if (_seats) _seats->Leave(_number);
}

void Seats::Seat::Set(Use use) const {
    const auto found = _seats->_holders.find(_number);
    if (found == _seats->_holders.end() || found->second.use == use) return;
    Holder& holder = found->second;
    std::size_t& addressChannels = _seats->_byAddress[holder.address].channels;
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
    if (_seats->_channels >= kChannels || _seats->_byAddress[found->second.address].channels >= kChannelsPerAddress) {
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
    if (!isAddressFull && _holders.size() < kSeats) return true;

    std::string from = address;
    if (!isAddressFull) {
        std::size_t most = 0;
        for (const auto& [number, holder] : _holders) {
            const std::size_t seats = _byAddress[holder.address].seats;
            if (holder.use == Use::Waiting && seats > most) std::tie(most, from) = std::tie(seats, holder.address);
        }
    }
    const auto oldest = std::ranges::find_if(
        _holders, [&](const auto& entry) { return entry.second.use == Use::Waiting && entry.second.address == from; });
    if (oldest == _holders.end()) return false;
    const std::function<void()> cut = std::move(oldest->second.cut);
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
    if (tally.seats == 0) _byAddress.erase(holder.address);
    _holders.erase(found);
}

}  // namespace yumbo::server
