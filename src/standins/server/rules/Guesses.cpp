#include "standins/server/rules/Guesses.h"

#include <algorithm>

namespace yumbo::server {
namespace {

constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(15);
constexpr TimeSpan kMemory = TimeSpan::FromHours(1);
constexpr std::size_t kTalliesKept = 10'000;  // Beyond that, the forgotten ones are cleared away.
// As long as a kept credential lasts unused.
constexpr TimeSpan kKnownFor = TimeSpan::FromDays(30);
// A player's newest few, as for their credentials; and beyond the whole count, the oldest give way.
constexpr std::ptrdiff_t kKnownForAccount = 16;
constexpr std::size_t kKnownKept = 100'000;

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
    const auto tried = _byAccountAt.find(AccountAt{accountId, address});
    if (tried == _byAccountAt.end()) return;
    if (const auto found = _byAddress.find(address); found != _byAddress.end()) {
        found->second.count = std::max(found->second.count - tried->second.count, 0);
    }
    _byAccountAt.erase(tried);
}

void Guesses::Know(std::int64_t accountId, const std::string& address, DateTime now) {
    const auto byAge = [](const auto& one, const auto& other) { return one.second < other.second; };
    const auto first = _known.lower_bound(AccountAt{accountId, ""});
    const auto last =
        std::find_if(first, _known.end(), [&](const auto& entry) { return entry.first.first != accountId; });
    if (std::distance(first, last) >= kKnownForAccount && !_known.contains(AccountAt{accountId, address})) {
        _known.erase(std::min_element(first, last, byAge));
    }
    if (_known.size() >= kKnownKept) {
        std::erase_if(_known, [now](const auto& entry) { return now - entry.second >= kKnownFor; });
        if (_known.size() >= kKnownKept) _known.erase(std::ranges::min_element(_known, byAge));
    }
    _known[AccountAt{accountId, address}] = now;
}

bool Guesses::TakePrecedence(std::int64_t accountId, const std::string& address, DateTime now) {
    const auto known = _known.find(AccountAt{accountId, address});
    if (known == _known.end() || now - known->second >= kKnownFor ||
        !IsOpen(_precedence, accountId, kPrecedenceForAccount, now)) {
        return false;
    }
    Add(_precedence, accountId, now);
    return true;
}

}  // namespace yumbo::server
