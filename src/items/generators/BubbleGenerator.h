// A washing machine that blows three bubbles over cubes at every third hit. Its drum turns faster with each.
#pragma once

#include <vector>

#include "items/common/Emitter.h"

namespace yumbo {

class BubbleGenerator : public Emitter {
public:
    static constexpr const char* kRotateAnimation = "RotationEffect";
    static constexpr const char* kFastRotateAnimation = "FastRotationEffect";
    static constexpr const char* kBubbleGeneratorShakeAnimation = "ShakeBubbleGenerator";
    static constexpr const char* kGeneratBubbleAnimation = "BubbleGenertorGeneratBubbleAnimation";
    static constexpr const char* kBubbleGeneratorCollectAnimation = "BubbleGeneratorColoectAnimation";
    static constexpr const char* kBubbleGeneratorIdleAnimation = "BubbleGeneratorIdle";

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
    void OnWaveFired() override;
    void OnGoalCovered() override;
};

}  // namespace yumbo
