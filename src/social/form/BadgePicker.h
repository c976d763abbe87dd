// An emblem that opens the grid of all emblems when tapped, and keeps the one chosen there.
#pragma once

#include "engine/ui/Image.h"
#include "look/Element.h"
#include "social/common/TeamRules.h"

namespace yumbo {

class BadgePicker final : public Component {
public:
    // The element carries a BadgePicker.
    static look::Element Lay();

    int Index() const { return _index; }
    void OnSelectBadge(int index);
    Task<> OnBrowse();

private:
    Ref<ui::Image> _image;
    int _index = social::kDefaultBadge;
};

}  // namespace yumbo
