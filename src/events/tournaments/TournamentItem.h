// One kind of tournament: the player's state in it, and the countdown that makes it Done.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "online/api/TournamentRecords.h"

namespace yumbo {

class TournamentItem final : public Object {
public:
    explicit TournamentItem(ETournamentType type) : _type(type) {}

    ETournamentType Type() const { return _type; }
    ETournamentState State() const { return _state; }
    void SetState(ETournamentState state) { _state = state; }
    bool IsUnderWay() const { return _state == ETournamentState::Pending || _state == ETournamentState::Running; }
    // Whether every tick is announced on the bus. The last ones always are.
    void SetIsBroadcast(bool isBroadcast) { _isBroadcast = isBroadcast; }

    DateTime EndDate() const { return _endDate; }
    bool IsEnd() const { return _endDate < DateTime::UtcNow(); }
    void StartTimer(int remainSeconds);
    // The countdown makes one last tick.
    void StopTimer() { _endDate = DateTime::UtcNow(); }
    // Back to None, without another tick.
    void Clear();

private:
    // Not on the task manager, whose tasks are all dropped when a level's bonus is skipped.
    Task<> CountDown(int run);

    ETournamentType _type;
    ETournamentState _state = ETournamentState::None;
    DateTime _endDate;
    bool _isBroadcast = true;
    int _run = 0;  // Only the latest countdown goes on.
};

}  // namespace yumbo
