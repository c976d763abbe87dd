// Reads the log for as long as it lives, and judges it: errors that the conditions do not explain, and secrets.
#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "soak/Scenario.h"

namespace yumbo::soak {

class LogWatch {
public:
    explicit LogWatch(Network network);

    std::optional<std::string> FirstError() const;

    // Notes the running game's device id, session token and credential.
    void NoteSecrets();
    // An entry that gives away one of those, or the typed password.
    std::optional<std::string> FindLeak() const;

private:
    bool IsExplained(std::string_view error) const;

    const Network _network;
    std::set<std::string> _secrets;
    mutable std::mutex _mutex;
    std::set<std::string> _entries;
    std::optional<std::string> _firstError;
    Log::Subscription _subscription;
};

}  // namespace yumbo::soak
