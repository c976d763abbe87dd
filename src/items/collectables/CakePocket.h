// An open box that takes the cake which comes to rest on it. It counts at once, closes over the cake when the board has
// settled, and then flies to the goal panel. Nothing can hit it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Cake;

class CakePocket : public GoalMover, public ICakePocket {
public:
    static constexpr const char* PACKING_ANIMATION_NAME = "CakeCageAnimation";
    static constexpr const char* kOpenAnimation = "CakeCageOpen";

    void SetData();

    EItemType Type() const override { return EItemType::CakePocket; }
    int SubType() const override { return POCKET_SUB_TYPE; }
    bool HasCake() const override { return _isCakeCollected; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }

private:
    void OnStartShifterFillDown();
    void UpperCakeAnimation();
    void OnPackingDone();
    void Fly() override { FlyLikeAPicture(); }
    void OnTasksCancelled() override;
    void OnDisable() override;

    bool _isCakeCollected = false;
    Cake* _cake = nullptr;  // Until the packing starts.
    TaskId _packingTask = kNoTask;
};

}  // namespace yumbo
