// A flask that starts empty. The first hit fills it with a colour; a group of that colour, or any boost, then breaks
// it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class ParticleSystem;

class Potion : public BoardItem, public IDestroyable {
public:
    static constexpr std::string_view POTION_DESTROY_PARTICLE = "PotionDestoryParticle";
    static constexpr const char* POTION_DEFAULT_STATE_ANIMATION = "PotionDefaultState";
    static constexpr const char* POTION_CHANGE_COLOR_ANIMATION = "PotionAnimation";
    static constexpr const char* POTION_COLORED_SHAKE_ANIMATION = "PotionColoredShakeAnimation";
    static constexpr const char* POTION_EMPTY_SHAKE_ANIMATION = "PotionEmptyShakeAnimation";

    // Wired by the template.
    SpriteRenderer* _potionColoredSprite = nullptr;
    SpriteRenderer* _potionHeadColoredSprite = nullptr;
    ParticleSystem* _blastParticle = nullptr;
    ParticleSystem* _bubbleParticle = nullptr;

    void ResetData();
    // `None` while it is empty.
    EColor GetColor() const { return _color; }

    EItemType Type() const override { return EItemType::Potion; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void PlayElasticAnimation() override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    static EColor DrawColorOfLevel();
    void ChangeColor(EColor color);

    EColor _color = EColor::None;
};

}  // namespace yumbo
