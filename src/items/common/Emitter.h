// A fixed item that puts goal items on the board. Every third hit arms it; when the board settles, the armed emitters
// of a kind fire together in one wave, at random cubes. Input is held from the arming hit until the last shot lands.
// Once the board holds all that the goal still needs, the whole kind shuts down for the rest of the level.
#pragma once

#include <span>

#include "board/api/IGridManager.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Emitter : public BoardItem, public IDestroyable {
public:
    static constexpr int kHitsToArm = 3;

    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool, bool) override {}
    bool InstanceCollecting() const override { return false; }
    bool CanHostBubble() const override { return false; }

    // Hits towards the next wave.
    int StepCount() const { return _stepCount; }
    bool IsShutDown() const;

    // Fires the kind's armed emitters now. A settling board does this by itself.
    static void GenerateWave(EItemType kind);

protected:
    static constexpr const char* kLandingAnimation = "Elastic1";

    // For the kind's set-up.
    void StartEmitting();
    const std::vector<Emitter*>& AllOfThisKind() const;

    virtual int ShotsPerWave() const { return 3; }
    virtual GoalCells FindTargets(int requestCount) const = 0;
    // 0 is the look at rest, kHitsToArm the armed one.
    virtual void ShowCharge(int step) = 0;
    // Called with at least one target. Each shot must end in a callback made by Landing.
    virtual void Fire(std::span<const GridIndex> targets) = 0;
    // In place of Fire, when the wave has no target left for this emitter.
    virtual void Misfire() {}
    // Once a wave, on its first emitter: after every shot has been fired, and when the wave covers the goal.
    virtual void OnWaveFired() {}
    virtual void OnGoalCovered() {}
    // Whether the last shot to land has the board look for a deadlock.
    virtual bool ChecksDeadLock() const { return true; }

    // A shot in the air. Calling the result plants it, unless its level has ended meanwhile.
    Callback<> Landing(Callback<> plant);

    void RemoveEventListener() override;

private:
    struct Wave;
    static Wave& WaveOf(EItemType kind);

    void CheckFire();

    int _stepCount = 0;
};

}  // namespace yumbo
