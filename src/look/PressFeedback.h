// Squashes the control on its node while it is pressed, lets it spring back, and sounds when it is tapped.
#pragma once

#include "engine/ui/Control.h"

namespace yumbo::look {

class PressFeedback final : public Component {
public:
    // For a button whose action plays a sound of its own.
    void SetSilent(bool silent) { _silent = silent; }

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnTapped();
    void Show();

    Ref<ui::Control> _control;
    bool _silent = false;
    float _depth = 0;  // 1 is fully pressed
    float _speed = 0;
};

}  // namespace yumbo::look
