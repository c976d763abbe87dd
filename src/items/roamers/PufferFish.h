// A fish that nothing can hit, and that has to be brought to the bottom of its column. After each move in which it
// has not fallen, it swims one cell up.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Animator;

class PufferFish : public GoalMover, public IInvulnerable {
public:
    static constexpr std::array ANIMATION_TRIGGERS{"Animation1", "Animation2"};
    static constexpr const char* ANIMATION_JUMP = "Jump";
    static constexpr const char* ANIMATION_PUFF = "Puff";

    // Wired by the template.
    Animator* _animator = nullptr;
    Node* _bubbleParticle = nullptr;

    void InitializeItem();

    EItemType Type() const override { return EItemType::PufferFish; }
    bool CanExecuteByHammer() const override { return false; }
    bool CanExecuteByTrain() const override { return false; }
    bool ForceCollect(ICellController& collectorCell, bool isEmit) override;

private:
    int Row() const { return _parentCell->Index().y; }
    void ApplyJumpingFish();
    void JumpFish();
    void FinishMoveItems(Item* item);
    Task<> SwitchingAnimations();

    bool _canPufferFishJump = false;
    int _lastParentYIndex = 0;  // Its row when the board last settled.
};

}  // namespace yumbo
