// A balloon of one colour with a dog inside. A group of that colour, or any boost, pops it; a second such hit collects
// the dog.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Bladder : public GoalMover, public IDestroyable {
public:
    static constexpr std::string_view kPopEffect = "BladderParticle";

    // Wired by the template.
    Node* _dog = nullptr;
    std::vector<SpriteRenderer*> _dogSprites;

    void SetData(EColor colorType);

    EItemType Type() const override { return EItemType::Bladder; }
    int SubType() const override { return _subType; }
    bool InstanceCollecting() const override { return false; }

    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

private:
    bool OnItemHit();
    void SetPopped(bool isPopped);
    void Fly() override { FlyLikeAPicture(); }

    int _subType = 0;
    bool _isPopped = false;
};

}  // namespace yumbo
