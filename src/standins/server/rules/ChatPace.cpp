#include "standins/server/rules/ChatPace.h"

#include <iterator>

namespace yumbo::server {
namespace {

constexpr TimeSpan kMinute = TimeSpan::FromMinutes(1);
constexpr std::size_t kTalkersKept = 10'000;  // Beyond that, those who have been quiet for a minute are cleared away.

}  // namespace

bool ChatPace::Take(std::int64_t playerId, DateTime now) {
    const auto isOld = [now](DateTime line) { return now - line >= kMinute; };
    if (_lines.size() >= kTalkersKept) {
        std::erase_if(_lines, [&](const auto& entry) { return isOld(entry.second.back()); });
    }
    std::deque<DateTime>& lines = _lines[playerId];
    while (!lines.empty() && isOld(lines.front())) lines.pop_front();
    if (std::ssize(lines) >= kLinesPerMinute) return false;
    lines.push_back(now);
    return true;
}

}  // namespace yumbo::server
