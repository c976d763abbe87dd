// The rolling calendar of live events, and the players' progress in them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "standins/server/rules/EventChoice.h"
#include "standins/server/rules/Realm.h"

namespace yumbo::server::events {

// A JSON array with, for each kind, the first run that has not expired.
std::string Definitions(Realm& realm);

// Serves this text from now on, or the calendar again.
void Replace(Realm& realm, const std::optional<std::string>& definitions);
// Throws std::invalid_argument for a kind that the calendar lacks.
std::string Arrange(const Realm& realm, std::span<const EventChoice> choices);

// For each record, the one with the higher "Progress" is kept and returned; a tie goes to the device, since claims and
// purchases change a record without raising it.
Json Merge(Realm& realm, Id playerId, const Json& records);

}  // namespace yumbo::server::events
