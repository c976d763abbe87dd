// Dives and surfaces by turns, once a move. On the surface any hit collects it; under water nothing can touch it.
#pragma once

#include "board/api/EItemType.h"
#include "engine/core/Signal.h"
#include "items/common/GoalMover.h"

namespace yumbo {

class Animator;

class Duck : public GoalMover, public IDestroyable {
public:
    static constexpr std::string_view PARTICLE_NAME = "DuckParticle";
    static constexpr const char* SHOW_ANIMATION = "Show";
    static constexpr const char* HIDE_ANIMATION = "Hide";
    static constexpr const char* FLY_ANIMATION = "Fly";
    // The sub-types.
    static constexpr int kSurfaced = 1;
    static constexpr int kDiving = 2;

    // Wired by the template.
    Animator* _animator = nullptr;

    Signal<> DuckStateChanged;

    void InitializeItem(int itemSubType);
    bool IsDuckAvailable() const { return _isDuckAvailable; }
    void ChangeDuckState(bool isDuckAvailable);

    EItemType Type() const override { return EItemType::Duck; }
    int SubType() const override { return _isDuckAvailable ? kSurfaced : kDiving; }
    bool CanExecuteByHammer() const override { return _isDuckAvailable; }
    bool CanExecuteByTrain() const override { return _isDuckAvailable; }
    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return _isDuckAvailable; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }

private:
    void OnTakeOff() override;

    bool _isDuckAvailable = true;
};

}  // namespace yumbo
