// Stays in its cell for the whole level. While the plain toaster goal is open, every hit pops a toast that flies to
// the goal panel.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

// A toast in the air.
struct ToasterObjectiveData {
    Ref<Node> ToastTransform;
    Vec2 StartPosition;
    Vec2 MidPoint;
    Vec2 EndPoint;
    float Speed;  // Flights a second.
    float NormalTime = 0;
};

class Toaster : public BoardItem, public IDestroyable, public IObjectiveMover {
public:
    static constexpr const char* TOASTER_CLIP_NAME = "Toaster";
    static constexpr const char* TOAST_ANIMATION_NAME = "ToastAnimation";
    static constexpr float kPopSeconds = 0.5f;

    // Wired by the template: the toast that pops up, hidden otherwise.
    SpriteRenderer* _toastSprite = nullptr;

    EItemType Type() const override { return EItemType::Toaster; }
    bool CanHostBubble() const override { return false; }
    bool IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) override {
        return isFirstTime && IsHitBy(blasterColor);
    }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool, bool) override {}
    void StartMovement(Vec2 objectivePosition, int objectiveIndex) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(yIndex * ORDERS_PER_ROW + kRaisedOrder); }

private:
    virtual bool IsHitBy(EColor) const { return true; }
    Task<> StartObjective();
    void GoToObjective();
    void SetUpItem() override;
    void Update() override { GoToObjective(); }
    void OnDisable() override;

    std::vector<ToasterObjectiveData> _toasterObjectives;
};

}  // namespace yumbo
