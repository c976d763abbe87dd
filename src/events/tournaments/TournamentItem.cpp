/*
 * Counts a tournament down against a fixed end date, ticking about once a second, and turns it
 * Done when no whole second is left.
 */
#include "events/tournaments/TournamentItem.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"

namespace yumbo {

void TournamentItem::StartTimer(int remainSeconds) {
    if (remainSeconds <= 0) return;
    _endDate = DateTime::UtcNow() + TimeSpan::FromSeconds(remainSeconds);
    // Each start or Clear raises _run, so an older countdown finds its number outdated at its next
    // tick and ends silently.
    CountDown(++_run);
}

void TournamentItem::Clear() {
    _state = ETournamentState::None;
    ++_run;
}

Task<> TournamentItem::CountDown(int run) {
    do {
        co_await RealSeconds(1);
        if (run != _run) co_return;
        const auto seconds = static_cast<int>((_endDate - DateTime::UtcNow()).TotalSeconds());
        if (seconds <= 0) _state = ETournamentState::Done;
        if (seconds <= 0 || _isBroadcast)
            Events().BroadcastEvent(ETypeEvent::OnTournamentTimeUpdate, static_cast<int>(_type), seconds);
    } while (!IsEnd());
}

}  // namespace yumbo
