// A basket of three eggs. Each hit gilds one; with all three gilded it throws them at cubes, where they hatch into
// chocolate rabbits.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/Emitter.h"

namespace yumbo {

class RabbitGenerator : public Emitter {
public:
    // One for each hit, and then the wait for the throw.
    static constexpr std::array RABBIT_GENERATOR_ANIMATION_STATES{"RabbitGeneratorCreate1", "RabbitGeneratorCreate2",
                                                                  "RabbitGeneratorCreate3", "RabbitGeneratorCreate4"};
    static constexpr const char* RABBIT_GENERATOR_ANIMATION_IDLE_STATES = "RabbitGeneratorIdle";

    // Wired by the template.
    std::array<SpriteRenderer*, kHitsToArm> _eggRenderers{};
    Node* _middleEggAnimator = nullptr;  // The shine behind the eggs while hits build up.

    static void GenerateRabbit() { GenerateWave(EItemType::RabitGenerator); }
    // The level has ended, and has been continued. In between, landing eggs start no shuffle.
    static void ClearRabbitList();
    static void KeepPlay();

    void SetData();

    EItemType Type() const override { return EItemType::RabitGenerator; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    Sprite GetObjectiveSprite() const override;

private:
    GoalCells FindTargets(int requestCount) const override;
    void ShowCharge(int step) override;
    void Fire(std::span<const GridIndex> targets) override;
    void OnGoalCovered() override;
    bool ChecksDeadLock() const override;
    Task<> MoveEggCopy(std::vector<GridIndex> targets);
    void ChangeEggSprite(int gildedCount);
    void ShutDown();

    int _throwsWaiting = 0;
};

}  // namespace yumbo
