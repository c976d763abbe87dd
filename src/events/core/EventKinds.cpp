/*
 * Turns JSON text into shared, read-only event records through the registered converters, and
 * holds the one registry that they live in.
 */
#include "events/core/EventKinds.h"

#include "engine/core/Local.h"

namespace yumbo {
namespace {

// Moves each record out of its unique owner, so nothing is copied.
template <class T>
std::vector<std::shared_ptr<const T>> Share(std::vector<std::unique_ptr<T>> records) {
    return {std::make_move_iterator(records.begin()), std::make_move_iterator(records.end())};
}

}  // namespace

EventKinds& EventKinds::Current() { return Local<EventKinds>(); }

EventDefinitions EventKinds::ReadDefinitions(std::string_view text) const { return Share(_definitions.ReadList(text)); }

ProgressRecords EventKinds::ReadProgress(std::string_view text) const { return Share(_progress.ReadList(text)); }

}  // namespace yumbo
