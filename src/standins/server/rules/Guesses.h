// Slows down whoever guesses passwords. Every password tried counts, for its account and for the address it came from,
// until it proves right. After a few, each further one must wait twice as long as the one before, up to a quarter of an
// hour; an hour without guesses forgets them. The counts live in memory only, on the server's thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/DateTime.h"

namespace yumbo::server {

class Guesses {
public:
    static constexpr int kFreeForAccount = 5;
    static constexpr int kFreeForAddress = 20;  // Several players may share one.

    bool MayGuess(std::int64_t accountId, const std::string& address, DateTime now) const;
    void Count(std::int64_t accountId, const std::string& address, DateTime now);
    // The guess was right: the account's count is forgotten, and the address is not charged for it.
    void Forgive(std::int64_t accountId, const std::string& address);

private:
    struct Tally {
        int count = 0;
        DateTime last;
    };

    template <class Key>
    static bool IsOpen(const std::map<Key, Tally>& tallies, const Key& key, int free, DateTime now);
    template <class Key>
    static void Add(std::map<Key, Tally>& tallies, const Key& key, DateTime now);

    std::map<std::int64_t, Tally> _byAccount;
    std::map<std::string, Tally> _byAddress;
};

}  // namespace yumbo::server
