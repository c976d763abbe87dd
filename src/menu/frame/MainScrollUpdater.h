// Shares the gestures on a page's list with the pager: one that starts mostly vertical scrolls the list, and any other
// turns the page. The pager puts one on every list of its pages.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace yumbo {

class MainScrollUpdater final : public Component, public ui::DragHandler {
public:
    void OnInitializePotentialDrag(const ui::PointerEvent& event) override;
    void OnBeginDrag(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnEndDrag(const ui::PointerEvent& event) override;
    void OnScroll(const ui::PointerEvent& event) override;

private:
    void ChooseAxis(const ui::PointerEvent& event);
};

}  // namespace yumbo
