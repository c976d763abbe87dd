/*
 * Keeps one record, guarded by a mutex, of server addresses and of the channels between the game
 * and its peers. Addresses stay listed while a handle from Add or Vouch lives. A channel starts
 * with OpenChannel, and the server's end may enter through JoinChannel. Sending adds a busy mark
 * and Handled releases the oldest, until both ends have left and the channel is erased with its
 * remaining marks.
 */
#include "online/transport/PeersInProcess.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include <fmt/core.h>

#include "engine/core/VirtualClock.h"

namespace yumbo {
namespace {

// A new channel has the game in and the server out, so if the game closes it before the server
// joins, it is erased at once.
struct Channel {
    Mailbox mailbox;
    std::string peer;
    std::uint64_t serial = 0;  // Tells a channel from a later one that happens to have the same key.
    // Marks for steps sent but not yet handled, oldest first.
    std::deque<Workers::Busy> onTheirWay;
    bool isGameIn = true;
    bool isServerIn = false;

    void HoldUntilEnded(const std::string& step) {
        onTheirWay.push_back(Workers::MarkBusy(mailbox, step + " between the game and " + peer));
    }
};

// Servers by host and port; a count, since a restarted server may start first.
using Servers = std::map<std::string, int>;

struct Peers {
    std::mutex mutex;
    Servers servers;
    // Counted apart from servers: Answers consults both maps, while Has looks only at servers.
    Servers vouchedFor;
    std::map<std::string, Channel> channels;
    std::uint64_t lastSerial = 0;
};

Peers& All() {
    static Peers peers;
    return peers;
}

std::string ServerKey(const Url& url) { return url.host + ':' + url.port; }

std::shared_ptr<void> Count(Servers Peers::* servers, const std::string& address) {
    const std::string key = ServerKey(Url::Parse(address));
    const std::scoped_lock lock(All().mutex);
    // The first use of a key creates its count at zero. Two handles for one address make 2, and
    // the entry goes when the second is released, so the mere presence of a key means that someone
    // still holds it.
    ++(All().*servers)[key];
    // The shared pointer holds null, yet its deleter still runs when the last copy goes. The
    // handle must be kept for as long as the entry should count.
    return {nullptr, [servers, key](void*) {
                const std::scoped_lock lock(All().mutex);
                if (--(All().*servers)[key] == 0) (All().*servers).erase(key);
            }};
}

// The first end to let go leaves its going on its way to the other; the last one's going ends every step.
void Leave(const std::string& key, std::optional<std::uint64_t> serial, bool Channel::* end) {
    std::optional<Channel> ended;  // let go of outside the lock, since the hub takes its own
    const std::scoped_lock lock(All().mutex);
    const auto channel = All().channels.find(key);
    // Without a serial, whichever channel has the key now is meant. With one, a handle from
    // channel 4 does nothing once channel 5 has taken the same key.
    if (channel == All().channels.end() || serial.value_or(channel->second.serial) != channel->second.serial) return;
    Channel& open = channel->second;
    open.*end = false;
    // The end that remains still has to learn of the closing, so this counts as one more step,
    // which Handled can release.
    if (open.isGameIn || open.isServerIn) return open.HoldUntilEnded("The team channel's closing");
    ended = std::move(open);
    All().channels.erase(channel);
}

}  // namespace

std::shared_ptr<void> PeersInProcess::Add(const std::string& address) { return Count(&Peers::servers, address); }

std::shared_ptr<void> PeersInProcess::Vouch(const std::string& address) { return Count(&Peers::vouchedFor, address); }

bool PeersInProcess::Has(const Url& url) {
    const std::scoped_lock lock(All().mutex);
    return All().servers.contains(ServerKey(url));
}

bool PeersInProcess::Answers(const Url& url) {
    const std::scoped_lock lock(All().mutex);
    const std::string key = ServerKey(url);
    return All().servers.contains(key) || All().vouchedFor.contains(key);
}

std::chrono::milliseconds PeersInProcess::Limit(const Url& url, std::chrono::milliseconds limit) {
    const auto hangLimit = VirtualClock::HangLimit();
    // The limit is only ever lengthened: 20 seconds against a hang limit of 60 gives 60, and
    // against 10 stays 20. Without a hang limit, or for an address that is not listed, it passes
    // through unchanged.
    return hangLimit && Answers(url) ? std::max(limit, *hangLimit) : limit;
}

std::string PeersInProcess::ChannelKey(const std::string& address, std::uint16_t port) {
    return fmt::format("{}:{}", address, port);
}

void PeersInProcess::OpenChannel(const std::string& key, const Mailbox& mailbox, std::string peer) {
    const std::scoped_lock lock(All().mutex);
    // Opening a key again replaces the old channel, and the fresh serial keeps handles to the old
    // one from closing the new.
    All().channels.insert_or_assign(key,
                                    Channel{.mailbox = mailbox, .peer = std::move(peer), .serial = ++All().lastSerial});
}

std::shared_ptr<void> PeersInProcess::JoinChannel(const std::string& key) {
    const std::scoped_lock lock(All().mutex);
    const auto channel = All().channels.find(key);
    // No handle is given when the game has no channel open under this key, so the game must open
    // it first.
    if (channel == All().channels.end()) return nullptr;
    channel->second.isServerIn = true;
    return {nullptr, [key, serial = channel->second.serial](void*) { Leave(key, serial, &Channel::isServerIn); }};
}

// Must come before the matching Handled, which finds nothing to release otherwise. An unknown key
// is ignored.
void PeersInProcess::Sending(const std::string& key) {
    const std::scoped_lock lock(All().mutex);
    const auto channel = All().channels.find(key);
    if (channel != All().channels.end()) channel->second.HoldUntilEnded("A team channel message");
}

void PeersInProcess::Handled(const std::string& key) {
    Workers::Busy handled;  // let go of outside the lock, since the hub takes its own
    const std::scoped_lock lock(All().mutex);
    const auto channel = All().channels.find(key);
    if (channel == All().channels.end() || channel->second.onTheirWay.empty()) return;
    // Marks are released in the order they were added, whatever step each stands for, so there
    // should be one call for each step handled.
    handled = std::move(channel->second.onTheirWay.front());
    channel->second.onTheirWay.pop_front();
}

// The game's end has no serial, so this closes whichever channel holds the key at the time. A key
// already erased is ignored.
void PeersInProcess::CloseChannel(const std::string& key) { Leave(key, std::nullopt, &Channel::isGameIn); }

}  // namespace yumbo
