// A board as the server last sent it, and whether it is time to ask again.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/DateTime.h"
#include "online/api/LeaderboardRecords.h"

namespace yumbo {

enum class BoardScope { World, Local };

template <class Entry>
class HeldBoard {
public:
    static constexpr TimeSpan BOARD_FETCH_TIME_LIMIT = TimeSpan::FromMinutes(15);
    static constexpr size_t kMostRows = 100;

    bool IsFresh() const { return DateTime::UtcNow() - _lastFetchTime < BOARD_FETCH_TIME_LIMIT; }
    bool IsChecking() const { return _isChecking; }
    void BeginCheck() { _isChecking = true; }

    // `reaches` tells whether the player's side is as good as a list's last entry.
    void Store(std::vector<Entry> world, std::vector<Entry> local, auto reaches) {
        _lastFetchTime = DateTime::UtcNow();
        _isChecking = false;
        _world.entries = std::move(world);
        _local.entries = std::move(local);
        for (List* list : {&_world, &_local}) {
            std::ranges::stable_sort(list->entries, std::greater(), [](const Entry& entry) { return ValueOf(entry); });
            if (!list->entries.empty()) list->isReached = reaches(list->entries.back());
        }
    }

    void Fail() {
        _isChecking = false;
        _lastFetchTime = {};
    }

    // A new score on the player's side can only change a board that it reaches.
    void ForgetIfReached() {
        if (_world.isReached || _local.isReached) _lastFetchTime = {};
    }

    // The entries that get a row: those before the first without an id.
    std::span<Entry> Shown(BoardScope scope) {
        std::vector<Entry>& entries = (scope == BoardScope::World ? _world : _local).entries;
        const auto end = std::ranges::find_if(entries, [](const Entry& entry) { return IdOf(entry) == 0; });
        return std::span(entries).first(std::min<size_t>(end - entries.begin(), kMostRows));
    }

private:
    struct List {
        std::vector<Entry> entries;
        bool isReached = false;
    };

    static int64_t IdOf(const PlayerLeaderboard& entry) { return entry.playerId; }
    static int64_t IdOf(const TeamLeaderboard& entry) { return entry.id; }
    static int64_t ValueOf(const PlayerLeaderboard& entry) { return entry.Value(); }
    static int64_t ValueOf(const TeamLeaderboard& entry) { return entry.value; }

    List _world;
    List _local;
    DateTime _lastFetchTime;
    bool _isChecking = false;
};

}  // namespace yumbo
