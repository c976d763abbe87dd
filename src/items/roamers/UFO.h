// A flying saucer that one hit switches on and a second sends off to the goal panel. After a move that does not hit
// it, it switches off again.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Animator;

class UFO : public GoalMover, public IDestroyable {
public:
    // The animator's parameter, and its values.
    static constexpr const char* kStep = "Step";
    enum Step { kOff, kOn, kFlying };

    // Wired by the template.
    Animator* _animator = nullptr;
    SpriteRenderer* _bodySprite = nullptr;
    Node* _lightParticle = nullptr;

    void SetData();
    bool IsOn() const { return _isOn; }

    EItemType Type() const override { return EItemType::UFO; }
    bool IsBlastItem(ICellController& parentCell, EColor blasterColor, bool isFirstTime,
                     const CellStack* blastedCells) override;
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    void SwitchOn(bool isBlast);
    void CheckUfo();
    void SetAnimatorState(Step state);
    void OnTakeOff() override { SetAnimatorState(kFlying); }
    void RemoveEventListener() override;

    bool _isOn = false;
    bool _isBlast = false;       // Hit during this move.
    bool _canResetUfos = false;  // A move has been made, and the columns have yet to fill.
    bool _isOnBoard = false;
};

}  // namespace yumbo
