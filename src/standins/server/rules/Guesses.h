// Slows down whoever guesses passwords, and never the account's owner. Every password tried counts, for the account
// from that address and for the address alone, until it proves right; so a guesser elsewhere cannot keep the owner out.
// After a few, each further one from there must wait twice as long as the one before, up to a quarter of an hour; an
// hour without guesses forgets them. A sign-up counts against its address as a guess does, right or not. Addresses are
// as the listener keys them (AddressKey.h). It also remembers the addresses from which each account has logged in
// rightly, whose passwords for it are checked ahead of the others'. The counts live in memory only, on the server's
// thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"

namespace yumbo::server {

class Guesses {
public:
    static constexpr int kFreeForAccount = 5;         // From one address.
    static constexpr int kFreeForAddress = 20;        // Several players may share one.
    static constexpr int kFreeSignUpsForAddress = 8;  // A player signs up once.
    // Passwords for one account that go ahead in an hour: twice what an owner who mistypes a few times needs, so that
    // a stranger's own accounts cannot keep the line ahead filled.
    static constexpr int kPrecedenceForAccount = 10;

    explicit Guesses(int freeForAddress = kFreeForAddress) : _freeForAddress(freeForAddress) {}

    bool MayGuess(std::int64_t accountId, const std::string& address, DateTime now) const;
    void Count(std::int64_t accountId, const std::string& address, DateTime now);
    // The guess was right: the account's count from there is forgotten, and the address is no longer charged for the
    // tries that it made at the account, the right one among them. Its tries at other accounts still count.
    void Forgive(std::int64_t accountId, const std::string& address);

    // The account has logged in rightly from there, by its password or by a kept credential.
    void Know(std::int64_t accountId, const std::string& address, DateTime now);
    // Whether a password for the account from there is checked ahead of those from addresses that have not logged in
    // to it within the life of a credential; counted if so, up to kPrecedenceForAccount an hour.
    bool TakePrecedence(std::int64_t accountId, const std::string& address, DateTime now);

    // For work that costs as much as a guess, such as a sign-up, whose account is not at stake.
    bool MayTry(const std::string& address, DateTime now) const;
    void CountTry(const std::string& address, DateTime now);
    // How many tries from there are remembered.
    int TriesFrom(const std::string& address, DateTime now) const;

private:
    struct Tally {
        int count = 0;
        DateTime last;
    };
    using AccountAt = std::pair<std::int64_t, std::string>;

    template <class Key>
    static bool IsOpen(const std::map<Key, Tally>& tallies, const Key& key, int free, DateTime now);
    template <class Key>
    static void Add(std::map<Key, Tally>& tallies, const Key& key, DateTime now);

    int _freeForAddress;
    std::map<AccountAt, Tally> _byAccountAt;
    std::map<std::string, Tally> _byAddress;
    std::map<AccountAt, DateTime> _known;  // When each last logged in rightly.
    std::map<std::int64_t, Tally> _precedence;
};

}  // namespace yumbo::server
