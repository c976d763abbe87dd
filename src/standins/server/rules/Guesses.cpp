/*
 * Tallies tries with the time of the last, and decides from the two whether another may come yet.
 * The May methods only ask and the Count methods only write, so a caller needs both, whereas
 * TakePrecedence does the two in one call. Forgive can take an account's tries back out of the
 * address's tally because Count adds each try to both.
 */
#include "standins/server/rules/Guesses.h"

#include <algorithm>

namespace yumbo::server {
namespace {

constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(1);
constexpr TimeSpan kLongestWait = TimeSpan::FromMinutes(15);
// Must outlast kLongestWait, since IsOpen lets a key through once this has passed, whatever wait
// is left.
constexpr TimeSpan kMemory = TimeSpan::FromHours(1);
constexpr std::size_t kTalliesKept = 10'000;  // Fewer are not worth clearing away.

// An excess of 0 waits 1 second, 3 waits 8 and 9 waits 512; 10 would wait 1024, but is held to
// 900. The early return keeps the shift from overflowing.
TimeSpan WaitAfter(int excess) {
    if (excess >= 20) return kLongestWait;
    return std::min(TimeSpan{kFirstWait.ticks << excess}, kLongestWait);
}

}  // namespace

template <class Key>
bool Guesses::IsOpen(const Tallies<Key>& tallies, const Key& key, int free, DateTime now) {
    const auto found = tallies.byKey.find(key);
    if (found == tallies.byKey.end() || now - found->second.last >= kMemory) return true;
    // With 5 free, the fifth try makes this 0, so the sixth must wait a second.
    const int excess = found->second.count - free;
    return excess < 0 || now - found->second.last >= WaitAfter(excess);
}

template <class Key>
int Guesses::CountOf(const Tallies<Key>& tallies, const Key& key, DateTime now) {
    const auto found = tallies.byKey.find(key);
    return found == tallies.byKey.end() || now - found->second.last >= kMemory ? 0 : found->second.count;
}

template <class Key>
void Guesses::Add(Tallies<Key>& tallies, const Key& key, DateTime now) {
    // If 8,000 tallies outlive a clearing, the next one comes at 16,000.
    if (tallies.byKey.size() >= std::max(kTalliesKept, 2 * tallies.clearedAt)) {
        std::erase_if(tallies.byKey, [now](const auto& entry) { return now - entry.second.last >= kMemory; });
        tallies.clearedAt = tallies.byKey.size();
    }
    Tally& tally = tallies.byKey[key];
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

int Guesses::TriesAt(std::int64_t accountId, const std::string& address, DateTime now) const {
    return CountOf(_byAccountAt, AccountAt{accountId, address}, now);
}

bool Guesses::MayTry(const std::string& address, DateTime now) const {
    return IsOpen(_byAddress, address, _freeForAddress, now);
}

void Guesses::CountTry(const std::string& address, DateTime now) { Add(_byAddress, address, now); }

int Guesses::TriesFrom(const std::string& address, DateTime now) const { return CountOf(_byAddress, address, now); }

void Guesses::Forgive(std::int64_t accountId, const std::string& address) {
    const auto tried = _byAccountAt.byKey.find(AccountAt{accountId, address});
    if (tried == _byAccountAt.byKey.end()) return;
    if (const auto found = _byAddress.byKey.find(address); found != _byAddress.byKey.end()) {
        // Taking 3 tries from an address's 7 leaves 4. An account's tally left from over an hour
        // ago may exceed an address's that has begun again, hence the floor.
        found->second.count = std::max(found->second.count - tried->second.count, 0);
    }
    _byAccountAt.byKey.erase(tried);
}

bool Guesses::TakePrecedence(std::int64_t accountId, const std::string& address, DateTime now) {
    const AccountAt key{accountId, address};
    // Both limits are checked before either is counted, so a refused turn uses up neither.
    if (CountOf(_precedence, key, now) >= kPrecedenceForAccount ||
        CountOf(_precedenceByAddress, address, now) >= kPrecedenceForAddress) {
        return false;
    }
    Add(_precedence, key, now);
    Add(_precedenceByAddress, address, now);
    return true;
}

}  // namespace yumbo::server
