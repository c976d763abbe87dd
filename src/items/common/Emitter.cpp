/*
 * Collects hits per emitter but fires per kind, through a Wave record that all emitters of one
 * EItemType share. CheckFire charges and arms, GenerateWave deals the targets out among the armed,
 * and Landing counts the shots until the last is down. Input stays held across the handover from
 * each emitter's own lock to the wave's flight lock.
 */
#include "items/common/Emitter.h"

#include <map>
#include <utility>

#include "engine/core/Local.h"

namespace yumbo {

// What the emitters of one kind share.
struct Emitter::Wave {
    std::vector<Emitter*> onBoard;
    std::vector<Emitter*> armed;  // In order; one that was armed twice is listed twice.
    bool isCreatePack = true;     // The goal needs more than the board holds.
    int shotsInFlight = 0;
    int level = 0;  // Rises when a level ends, which voids the shots in the air.
    InputLock flightLock;
};

Emitter::Wave& Emitter::WaveOf(EItemType kind) { return Local<std::map<EItemType, Wave>>()[kind]; }

void Emitter::StartEmitting() {
    Wave& wave = WaveOf(Type());
    // Reopens the kind, which may have been shut down in an earlier level.
    wave.isCreatePack = true;
    wave.onBoard.push_back(this);
    _stepCount = 0;
    ShowCharge(0);
    Listen(ETypeEvent::OnFinishAllMoveItems, Bind(this, [this] { GenerateWave(Type()); }));
}

const std::vector<Emitter*>& Emitter::AllOfThisKind() const { return WaveOf(Type()).onBoard; }

bool Emitter::IsShutDown() const { return !WaveOf(Type()).isCreatePack; }

bool Emitter::IsBlastItem(ICellController&, EColor, bool isFirstTime, const CellStack*) {
    if (isFirstTime) CheckFire();
    return false;
}

bool Emitter::OnCollectItem(ICellController&, bool, Item*) {
    CheckFire();
    return false;
}

void Emitter::CheckFire() {
    Wave& wave = WaveOf(Type());
    // After the level is given up, blasts that are still under way must not arm anything.
    if (!wave.isCreatePack || std::ranges::count(wave.onBoard, this) == 0) return;
    ShowCharge(++_stepCount);
    if (_stepCount < kHitsToArm) return;
    // The count restarts but the armed look stays. Further hits before the board settles count
    // from 0 again, so three more list the emitter a second time.
    _stepCount = 0;
    wave.armed.push_back(this);
    _inputLock.Take();
}

void Emitter::GenerateWave(EItemType kind) {
    Wave& wave = WaveOf(kind);
    // Each emitter on the board calls this when the board settles. Emptying the list at once lets
    // the first call fire for all and the rest return early.
    const std::vector<Emitter*> armed = std::exchange(wave.armed, {});
    if (armed.empty()) return;

    Emitter& first = *armed.front();
    // Two armed entries at three shots each ask for six targets. If five come back, the first
    // entry fires three and the second two; if only three come back, the second misfires.
    const GoalCells targets = first.FindTargets(first.ShotsPerWave() * static_cast<int>(armed.size()));
    for (Emitter* emitter : armed) {
        emitter->_stepCount = 0;
        emitter->ShowCharge(0);
    }

    std::span<const GridIndex> left = targets.cells;
    for (Emitter* emitter : armed) {
        const size_t count = std::min<size_t>(emitter->ShotsPerWave(), left.size());
        if (count > 0)
            emitter->Fire(left.first(count));
        else
            emitter->Misfire();
        left = left.subspan(count);
        // Released only after Fire, so that Landing can take the flight lock first and input
        // doesn't open in between. For an emitter listed twice the second release does nothing.
        emitter->_inputLock.Release();
    }
    if (!targets.cells.empty()) {
        Events().BroadcastEvent(ETypeEvent::StopHint);
        first.OnWaveFired();
    }

    // With 4 goal items in the grid, 6 targets and a goal count of 10, the goal is covered and the
    // kind shuts down; with 5 targets it stays open.
    if (targets.countInGrid + std::ssize(targets.cells) < targets.goalCount) return;
    wave.isCreatePack = false;
    // Drops partly built charges, so no emitter is left looking charged after the shutdown.
    for (Emitter* emitter : wave.onBoard)
        if (std::exchange(emitter->_stepCount, 0) > 0) emitter->ShowCharge(0);
    first.OnGoalCovered();
}

Callback<> Emitter::Landing(Callback<> plant) {
    Wave& wave = WaveOf(Type());
    ++wave.shotsInFlight;
    wave.flightLock.Take();
    return Bind(this, [this, &wave, level = wave.level, plant] {
        // Must come before the count: a shot from an ended level would otherwise lower the number
        // of shots now in flight.
        if (level != wave.level) return;
        plant();
        if (--wave.shotsInFlight > 0) return;
        wave.flightLock.Release();
        if (ChecksDeadLock()) Grid().CheckDeadLock();
    });
}

void Emitter::RemoveEventListener() {
    BoardItem::RemoveEventListener();
    Wave& wave = WaveOf(Type());
    // Also runs for items that never joined the board, such as pool spares. Those find nothing to
    // erase and must leave the shared wave alone.
    if (std::erase(wave.onBoard, this) == 0) return;
    wave.armed.clear();
    wave.shotsInFlight = 0;
    ++wave.level;
    wave.flightLock.Release();
}

}  // namespace yumbo
