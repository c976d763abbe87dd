// The pager over the main menu's five pages.
#pragma once

#include "engine/core/Signal.h"

namespace yumbo {

namespace ui {
struct PointerEvent;
}

enum class EMainMenuPanelTypes { Shop, Live, Home, Team, LeaderBoard };

class IMainMenuScroll {
public:
    Signal<> OnScrollBegin;
    // Both carry the index of the page being moved to.
    Signal<int> OnDragEnd;
    Signal<int> OnMoveToContentCalled;

    virtual ~IMainMenuScroll() = default;

    // Eases to the page with that `EMainMenuPanelTypes` value.
    virtual void MoveToContent(int contentIndex) = 0;
    // 0 at the first page, 1 at the last.
    virtual float NormalPosition() const = 0;

    // A gesture on a list inside a page, passed on so that a sideways one still turns the page.
    virtual void InitializePotentialDrag(const ui::PointerEvent& event) = 0;
    virtual void BeginDrag(const ui::PointerEvent& event) = 0;
    virtual void UpdateDrag(const ui::PointerEvent& event) = 0;
    virtual void UpdateOnEndDrag(const ui::PointerEvent& event) = 0;
    virtual void UpdateOnScroll(const ui::PointerEvent& event) = 0;
};

}  // namespace yumbo
