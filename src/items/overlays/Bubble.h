// Lies over a cell without hindering it, and bursts with the cube or boost beneath. Levels place bubbles; bubble
// generators and soap blow more.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Bubble : public BoardItem, public IPlantedBubble {
public:
    static constexpr std::string_view BUBBLE_PARTICLE_NAME = "BubbleParticle";
    static constexpr std::string_view JUST_BUBBLE_PARTICLE_NAME = "ParticleJustBubble";
    static constexpr const char* CHANGE_TO_NORMAL_ANIMATION = "ChangeToNormalBubble";

    EItemType Type() const override { return EItemType::Bubble; }
    bool CanHostBubble() const override { return false; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Match; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override;

    void PlayChangeToNormalBubbleAnimation() override;

private:
    void BornOnBubbleGeneratorParticle() const { SpawnEffect(JUST_BUBBLE_PARTICLE_NAME); }
};

}  // namespace yumbo
