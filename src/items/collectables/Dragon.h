// One of the four parts of a dragon, which covers 2 x 2 cells. Nothing can hit it. It drops as far as both its columns
// allow, and is collected at the bottom. The bottom-right part leads: it alone is seen, moves the others and flies.
#pragma once

#include <memory>

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Animator;
class MotherDragon;

class Dragon : public GoalMover, public IInvulnerable {
public:
    static constexpr std::array<const char*, 4> ANIMATION_TRIGGERS{"Animation0", "Animation1", "Animation2",
                                                                   "Animation3"};
    static constexpr const char* ANIMATION_FLYING = "Flying";

    // Wired by the template; its node holds the whole picture.
    Animator* _animator = nullptr;

    // 1 top left, 2 top right, 3 bottom left, 4 bottom right.
    void SetItem(int metaType, std::shared_ptr<MotherDragon> mother);
    const std::shared_ptr<MotherDragon>& GetMotherDragon() const { return _motherDragon; }
    bool IsLeader() const { return _isLeader; }
    void MoveDownDragon(int y);

    EItemType Type() const override { return EItemType::Dragon; }
    bool CanExecuteByHammer() const override { return false; }
    bool CanExecuteByTrain() const override { return false; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    bool ForceCollect(ICellController& collectorCell, bool isEmit) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    void Update() override;
    void SwitchingAnimations();
    void OnTakeOff() override;

    std::shared_ptr<MotherDragon> _motherDragon;
    bool _isLeader = false;
    float _animationSwitchTimer = 0;
    int _perviousAnimationIdex = -1;
};

}  // namespace yumbo
