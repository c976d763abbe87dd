// Fires three balls at every third hit. Its fuse burns shorter with each.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/Emitter.h"

namespace yumbo {

class BallCannon : public Emitter {
public:
    static constexpr const char* CANNON_SHAKE_ANIMATION = "BallCannonShake";
    static constexpr const char* CANNON_START_SHAKE_ANIMATION = "BallCannonStartShake";
    static constexpr const char* CANNON_FIRE_ANIMATION = "BallCannonFire";
    static constexpr const char* CANNON_IDLE_ANIMATION = "BallCannonIDLE";

    // Wired by the template.
    std::vector<Node*> _wicks;  // Entry n is shown after hit n + 1.
    Node* _ballCreatePoint = nullptr;
    Node* _nearStartPoint = nullptr;  // Past the muzzle; it shapes the start of a flight.

    // 1 faces the other way.
    void SetData(int leftRight);

    EItemType Type() const override { return EItemType::BallGenerator; }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    GoalCells FindTargets(int requestCount) const override;
    void ShowCharge(int step) override;
    void Fire(std::span<const GridIndex> targets) override;
    void OnGoalCovered() override;
    void MoveBallCopy(GridIndex target);
};

}  // namespace yumbo
