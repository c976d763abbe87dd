/*
 * Notes when each key was claimed, and treats a claim as held while that is less than a minute
 * ago, so a lapsed entry can be claimed anew without being cleared first.
 */
#include "standins/server/rules/Claims.h"

#include <algorithm>

namespace yumbo::server {
namespace {

constexpr TimeSpan kLapse = TimeSpan::FromMinutes(1);
constexpr std::size_t kClaimsKept = 1'000;  // Beyond that, the lapsed ones are cleared away.

}  // namespace

bool Claims::IsHeld(const std::string& key, DateTime now) const {
    const auto found = _taken.find(key);
    return found != _taken.end() && now - found->second < kLapse;
}

bool Claims::Take(const std::vector<std::string>& keys, DateTime now) {
    // Every key is checked before one is written, so a refusal leaves no claim behind.
    if (std::ranges::any_of(keys, [&](const std::string& key) { return IsHeld(key, now); })) return false;
    if (_taken.size() >= kClaimsKept) {
        std::erase_if(_taken, [now](const auto& entry) { return now - entry.second >= kLapse; });
    }
    for (const std::string& key : keys) _taken[key] = now;
    return true;
}

void Claims::Release(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) _taken.erase(key);
}

}  // namespace yumbo::server
