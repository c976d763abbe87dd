// The pager: five pages side by side in the scroll view on its node. It snaps to whole pages and tells its listeners
// which one is coming. Positions are normalised: page i stands at i / 4.
#pragma once

#include <optional>

#include "engine/ui/ScrollView.h"
#include "menu/api/IMainMenuScroll.h"

namespace yumbo {

class IUIManagement;

class MainMenuContent final : public Component, public IMainMenuScroll, public ui::DragHandler {
public:
    static constexpr int TAB_COUNT = 5;
    static constexpr float SCROLL_NORMAL_MULTI = 0.25f;
    static constexpr float TAB_MIDDLE_NORMAL_VALUE = SCROLL_NORMAL_MULTI / 2;

    // The page nearest to a position, and where that page stands.
    static int GetTabIndex(float normalPos);
    static float GetSuitablePosition(float normalPos);
    static bool Approximation(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
    // Whether the gesture is more vertical than horizontal.
    static bool CanUpdateShopScroll(const ui::PointerEvent& event);

    void Initialization(const IUIManagement& uiManagement, float offsetMulti);

    void MoveToContent(int contentIndex) override;
    float NormalPosition() const override { return _scroll->HorizontalNormalizedPosition(); }
    void SetNormalPosition(float position) { _scroll->SetHorizontalNormalizedPosition(position); }

    void InitializePotentialDrag(const ui::PointerEvent& event) override;
    void BeginDrag(const ui::PointerEvent& event) override;
    void UpdateDrag(const ui::PointerEvent& event) override;
    void UpdateOnEndDrag(const ui::PointerEvent& event) override;
    void UpdateOnScroll(const ui::PointerEvent& event) override;

    void OnInitializePotentialDrag(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    void OnScroll(const ui::PointerEvent& event) override;

private:
    friend class MainMenuManagement;

    void Awake() override;
    void Update() override;
    void ResetScroll();
    void SettleNear(float position);
    bool IsFlick(const ui::PointerEvent& event) const;

    Ref<ui::ScrollView> _scroll;
    Ref<Node> _shop;
    Ref<Node> _lives;
    Ref<Node> _home;
    Ref<Node> _team;
    Ref<Node> _leaderboard;

    float _normalStartPos = 0;
    std::optional<float> _targetNormalizePosition;
    // A wheel has no end of gesture: the pager settles once it has been still until this time.
    std::optional<double> _wheelRestsAt;
};

}  // namespace yumbo
