/*
 * Fires the close button's own OnClick, once the node, its place in the hierarchy and TakesTaps
 * all allow it.
 */
#include "look/BackKey.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace yumbo::look {

void BackKey::Press() {
    if (!_closeButton || !_closeButton->ActiveInHierarchy()) return;
    auto* button = _closeButton->Get<ui::Button>();
    if (button && button->TakesTaps()) button->OnClick()();
}

}  // namespace yumbo::look
