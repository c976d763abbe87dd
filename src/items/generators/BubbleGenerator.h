// A washing machine that blows three bubbles over cubes at every third hit. Its drum turns faster with each.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/Emitter.h"

namespace yumbo {

class BubbleGenerator : public Emitter {
public:
    static constexpr const char* ROTATE_ANIMATION = "RotationEffect";
    static constexpr const char* FAST_ROTATE_ANIMATION = "FastRotationEffect";
    static constexpr const char* BUBBLE_GENERATOR_SHAKE_ANIMATION = "ShakeBubbleGenerator";
    static constexpr const char* BUBBLE_GENERATOR_LAST_SHAKE_ANIMATION = "LastStepBubbleGenerator";
    static constexpr const char* GENERAT_BUBBLE_ANIMATION = "BubbleGenertorGeneratBubbleAnimation";
    static constexpr const char* BUBBLE_GENERATOR_Collect_ANIMATION = "BubbleGeneratorColoectAnimation";
    static constexpr const char* BUBBLE_GENERATOR_IDLE_ANIMATION = "BubbleGeneratorIdle";

    // Wired by the template.
    Animation* _rotationEffectAnimation = nullptr;
    Node* _bubbleParticle = nullptr;
    std::vector<Node*> _lamps;  // One lights for each hit.

    void SetData();

    EItemType Type() const override { return EItemType::BubbleGenerator; }
    bool InstanceCollecting() const override { return true; }

private:
    GoalCells FindTargets(int requestCount) const override { return Grid().GetSuitableBubbleCells(requestCount); }
    void ShowCharge(int step) override;
    void Fire(std::span<const GridIndex> targets) override;
    void Misfire() override { BubbleMoveAnimations(); }
    void OnWaveFired() override;
    void OnGoalCovered() override;
    void BubbleMoveAnimations();
};

}  // namespace yumbo
