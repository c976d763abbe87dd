/*
 * Each frame it offsets the highlight by the pager's position times the distance between two
 * markers.
 */
#include "menu/frame/MainMenuFooterHighlighter.h"

#include "engine/anim/Animation.h"
#include "framework/locator/CServiceLocator.h"
#include "menu/api/IMainMenuScroll.h"

namespace yumbo {

void MainMenuFooterHighlighter::PlayHeart() { GetNode().Require<Animation>().Play(); }

void MainMenuFooterHighlighter::LateUpdate() {
    // Clamped, so the highlight stays between its markers.
    const float share = Clamp01(Service<IMainMenuScroll>().NormalPosition());
    _highlightTransform->SetOffset((_right->LocalPosition() - _left->LocalPosition()) * share);
}

}  // namespace yumbo
