// Slows down whoever guesses passwords, and never the account's owner. Every password tried counts, for the account
// from that address and for the address alone, until it proves right; so a guesser elsewhere cannot keep the owner out.
// After a few, each further one from there must wait twice as long as the one before, up to a quarter of an hour; an
// hour without guesses forgets them. A sign-up counts against its address as a guess does, right or not. Addresses are
// as the listener keys them (AddressKey.h). It also counts the turns ahead of the others that passwords from addresses
// where their account has proved itself take (KnownAddresses.h). The counts live in memory only, on the server's
// thread; clearing away the forgotten ones costs each count the same however many there are.
#pragma once

#include <cstddef>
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
    // Passwords that go ahead in an hour, for one account from one address: twice what an owner who mistypes a few
    // times needs. Counted apart for each address, so that a stranger on a machine that the owner once used cannot
    // spend the owner's turns at home.
    static constexpr int kPrecedenceForAccount = 10;
    // And from one address over all accounts, so that an address cannot keep the line ahead filled with its own.
    static constexpr int kPrecedenceForAddress = 20;

    explicit Guesses(int freeForAddress = kFreeForAddress) : _freeForAddress(freeForAddress) {}

    bool MayGuess(std::int64_t accountId, const std::string& address, DateTime now) const;
    void Count(std::int64_t accountId, const std::string& address, DateTime now);
    // The guess was right: the account's count from there is forgotten, and the address is no longer charged for the
    // tries that it made at the account, the right one among them. Its tries at other accounts still count.
    void Forgive(std::int64_t accountId, const std::string& address);
    // The tries at the account from there that have not been forgiven.
    int TriesAt(std::int64_t accountId, const std::string& address, DateTime now) const;

    // For a password from an address where its account has proved itself: whether it may go ahead of the others now,
    // counted if so.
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
    // The forgotten ones are cleared away each time the count of them has doubled, so that clearing costs each tally
    // the same.
    template <class Key>
    struct Tallies {
        std::map<Key, Tally> byKey;
        std::size_t clearedAt = 0;
    };

    template <class Key>
    static bool IsOpen(const Tallies<Key>& tallies, const Key& key, int free, DateTime now);
    template <class Key>
    static int CountOf(const Tallies<Key>& tallies, const Key& key, DateTime now);
    template <class Key>
    static void Add(Tallies<Key>& tallies, const Key& key, DateTime now);

    int _freeForAddress;
    Tallies<AccountAt> _byAccountAt;
    Tallies<std::string> _byAddress;
    Tallies<AccountAt> _precedence;
    Tallies<std::string> _precedenceByAddress;
};

}  // namespace yumbo::server
