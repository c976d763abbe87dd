/*
 * Drops listeners in two steps: resetting the token silences their guards at once, then the stored
 * removals unregister them.
 */
#include "items/common/Listeners.h"

#include <utility>

namespace yumbo {

void Listeners::ListenToLevelEnd(const Callback<>& callback) {
    Listen(ETypeEvent::OnQuitGamePlay, callback);
    ListenToInput(EInputEvent::RetireGamePlayClick, callback);
}

void Listeners::Clear() {
    _token.reset();
    // The list is emptied before the removals run, so IsListening() is already false during them.
    for (const auto& remove : std::exchange(_removals, {})) remove();
}

}  // namespace yumbo
