/*
 * Passes each gesture event on to the pager, and at the start of a gesture sets from its direction
 * whether the list on the same node may scroll vertically.
 */
#include "menu/frame/MainScrollUpdater.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/frame/MainMenuContent.h"

namespace yumbo {

void MainScrollUpdater::ChooseAxis(const ui::PointerEvent& event) {
    GetNode().Require<ui::ScrollView>().SetVertical(MainMenuContent::CanUpdateShopScroll(event));
}

void MainScrollUpdater::OnInitializePotentialDrag(const ui::PointerEvent& event) {
    ChooseAxis(event);
    Service<IMainMenuScroll>().InitializePotentialDrag(event);
}

void MainScrollUpdater::OnBeginDrag(const ui::PointerEvent& event) {
    ChooseAxis(event);
    Service<IMainMenuScroll>().BeginDrag(event);
}

// The axis isn't chosen again here, so a drag that bends midway keeps the one it began with.
void MainScrollUpdater::OnDrag(const ui::PointerEvent& event) { Service<IMainMenuScroll>().UpdateDrag(event); }
void MainScrollUpdater::OnEndDrag(const ui::PointerEvent& event) { Service<IMainMenuScroll>().UpdateOnEndDrag(event); }
void MainScrollUpdater::OnScroll(const ui::PointerEvent& event) { Service<IMainMenuScroll>().UpdateOnScroll(event); }

}  // namespace yumbo
