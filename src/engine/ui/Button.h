// A control that tells its listeners when it is tapped.
#pragma once

#include "engine/ui/Control.h"

namespace yumbo::ui {

class Button : public Control {
public:
    Signal<>& OnClick() { return _click; }
    // Replaces every listener.
    void SetOnClick(const Callback<>& listener) {
        _click.Clear();
        _click.Add(listener);
    }

private:
    void Activate(const PointerEvent& event) override { _click(); }

    Signal<> _click;
};

}  // namespace yumbo::ui
