// The pager over the main menu's five pages.
#pragma once

#include "engine/core/Signal.h"

namespace yumbo {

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
};

}  // namespace yumbo
