/*
 * Copies a label's preferred size to a rectangle once, so later text changes do not resize it;
 * without a parent, RichTextBackFitter does nothing.
 */
#include "framework/screens/TextBackFitter.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace yumbo {

void TextBackFitter::Start() { ui::RectOf(GetNode()).SetSize(GetNode().Require<ui::Label>().PreferredSize()); }

void RichTextBackFitter::Start() {
    if (Node* background = GetNode().Parent()) {
        ui::RectOf(*background).SetSize(GetNode().Require<ui::Label>().PreferredSize());
    }
}

}  // namespace yumbo
