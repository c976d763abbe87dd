// A control that a tap switches on and off.
#pragma once

#include "engine/ui/Control.h"

namespace yumbo::ui {

class Toggle : public Control {
public:
    bool IsOn() const { return _on; }
    void SetIsOn(bool on) {
        if (std::exchange(_on, on) != on) _valueChanged(on);
    }
    void SetIsOnWithoutNotify(bool on) { _on = on; }
    Signal<bool>& OnValueChanged() { return _valueChanged; }

private:
    void Activate(const PointerEvent& event) override { SetIsOn(!_on); }

    Signal<bool> _valueChanged;
    bool _on = false;
};

}  // namespace yumbo::ui
