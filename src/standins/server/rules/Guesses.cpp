#include "standins/server/rules/Guesses.h"

#include <algorithm>

namespace yumbo::server {
namespace {

constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(15);
constexpr TimeSpan kMemory = TimeSpan::FromHours(1);
constexpr std::size_t kTalliesKept = 10'000;  // Beyond that, the forgotten ones are cleared away.

TimeSpan WaitAfter(int excess) {
    if (excess >= 20) return kLongestWait;
    return std::min(TimeSpan{kFirstWait.ticks << excess}, kLongestWait);
}

}  // namespace

template <class Key>
bool Guesses::IsOpen(const std::map<Key, Tally>& tallies, const Key& key, int free, DateTime now) {
    const auto found = tallies.find(key);
    if (found == tallies.end() || now - found->second.last >= kMemory) return true;
    const int excess = found->second.count - free;
    return excess < 0 || now - found->second.last >= WaitAfter(excess);
}

template <class Key>
void Guesses::Add(std::map<Key, Tally>& tallies, const Key& key, DateTime now) {
    if (tallies.size() >= kTalliesKept) {
        std::erase_if(tallies, [now](const auto& entry) { return now - entry.second.last >= kMemory; });
    }
    Tally& tally = tallies[key];
    if (now - tally.last >= kMemory) tally.count = 0;
    ++tally.count;
    tally.last = now;
}

bool Guesses::MayGuess(std::int64_t accountId, const std::string& address, DateTime now) const {
    return IsOpen(_byAccountAt, AccountAt{accountId, address}, kFreeForAccount, now) && MayTry(address, now);
}

void Guesses::Count(std::int64_t accountId, const std::string& address, DateTime now) {
    Add(_byAccountAt, AccountAt{accountId, address}, now);
    CountTry(address, now);
}

bool Guesses::MayTry(const std::string& address, DateTime now) const {
    return IsOpen(_byAddress, address, _freeForAddress, now);
}

void Guesses::CountTry(const std::string& address, DateTime now) { Add(_byAddress, address, now); }

int Guesses::TriesFrom(const std::string& address, DateTime now) const {
    const auto found = _byAddress.find(address);
    return found == _byAddress.end() || now - found->second.last >= kMemory ? 0 : found->second.count;
}

void Guesses::Forgive(std::int64_t accountId, const std::string& address) {
    _byAccountAt.erase(AccountAt{accountId, address});
    if (const auto found = _byAddress.find(address); found != _byAddress.end() && found->second.count > 0) {
        --found->second.count;
    }
}

}  // namespace yumbo::server
