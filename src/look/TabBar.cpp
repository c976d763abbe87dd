/*
 * Shows child 0 of the selected tab and child 1 of the others.
 */
#include "look/TabBar.h"

#include "engine/scene/Node.h"

namespace yumbo::look {

void TabBar::Show(int index) {
    _selected = index;
    for (int i = 0; i < GetNode().ChildCount(); ++i) {
        const Node& tab = GetNode().Child(i);
        tab.Child(0).SetActive(i == index);
        tab.Child(1).SetActive(i != index);
    }
}

void TabBar::Select(int index) {
    // Comes first, so listeners find Selected() already changed.
    Show(index);
    _select(index);
}

}  // namespace yumbo::look
