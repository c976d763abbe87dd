// Keeps one of its node's children, each a TabButton, selected.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace yumbo::look {

class TabBar final : public Component {
public:
    int Selected() const { return _selected; }
    // Tells nobody.
    void Show(int index);
    // As a tap does.
    void Select(int index);
    Signal<int>& OnSelect() { return _select; }

private:
    int _selected = 0;
    Signal<int> _select;
};

}  // namespace yumbo::look
