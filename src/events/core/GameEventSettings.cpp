/*
 * Finds the static data for a kind of event, given as an enum value or as text, in a map keyed by
 * the kind's name.
 */
#include "events/core/GameEventSettings.h"

#include <charconv>

#include "engine/core/Log.h"

namespace yumbo {

const IGameEventStaticData* GameEventSettings::GetEventStaticData(GameEventType eventType) const {
    const auto found = EventsStaticData.find(EnumName(eventType));
    return found == EventsStaticData.end() ? nullptr : &found->second;
}

const IGameEventStaticData* GameEventSettings::GetEventStaticData(std::string_view eventType) const {
    if (const auto kind = ParseEnum<GameEventType>(eventType)) return GetEventStaticData(*kind);

    // Text that is not a known name may still be the enum's number. "3" is read to its end and
    // looked up as value 3, while "3x" stops early and ends in the error and null.
    int number = 0;
    const char* end = eventType.data() + eventType.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): from_chars reads up to end, not to a terminator
    if (const auto [stop, error] = std::from_chars(eventType.data(), end, number);
        error == std::errc() && stop == end) {
        return GetEventStaticData(static_cast<GameEventType>(number));
    }
    Log::Error("it's not exist exist eventtype = {}", eventType);
    return nullptr;
}

}  // namespace yumbo
