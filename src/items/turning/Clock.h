// A fixed cuckoo clock. One hit opens it and a second collects it, but it closes again in a move that does not hit it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Clock : public GoalMover, public IDestroyable {
public:
    enum class State { Idle, Opening, Closing, Collecting };

    static constexpr std::string_view PARTICLE_NAME = "ClockParticle";
    static constexpr std::array<const char*, 4> AnimationNames{"Idle", "Opening", "Closing", "Collecting"};

    void SetData();
    void ResetClock();
    bool IsOpen() const { return _isOpen; }

    EItemType Type() const override { return EItemType::Clock; }
    bool InstanceCollecting() const override { return false; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }

private:
    bool TakeHit();
    void CloseClock(int itemCount) { _isClosingClock |= itemCount > 0; }
    void CheckBlast();
    void SetAnimatorState(State state);
    void OnTakeOff() override { SetAnimatorState(State::Collecting); }

    bool _isOpen = false;
    // Both since the columns last filled.
    bool _isBlast = false;         // It has been hit.
    bool _isClosingClock = false;  // A move has been made.
};

}  // namespace yumbo
