// Keeps a button's sprite and the outline of its lettering in its tone, or grey while it is not interactable.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "look/Theme.h"

namespace yumbo::look {

class Skin final : public Component {
public:
    Skin(std::string shape, const Tone& tone) : _shape(std::move(shape)), _tone(tone), _shown(tone) {}

    void SetTone(const Tone& tone);
    // Off for a button that is only ever dead for a moment, as while its popup comes and goes.
    void SetGreysOut(bool greysOut) { _greysOut = greysOut; }

private:
    void Awake() override;
    void Show();

    std::string _shape;
    Tone _tone;
    Tone _shown;
    bool _greysOut = true;
};

}  // namespace yumbo::look
