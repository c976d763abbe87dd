// Keeps a notice of the main menu clear of the controls within reach, such as a popup's close button, a form's fields
// or a page's search bar, of the heading of a popup that holds them, and of the other notices: it stands at the height
// it is given where that covers none of them, else at the nearest height below that does while in the upper half, else
// at the nearest above, for as long as it shows and with the drift of its way out. Where no height is clear, as on a
// crowded page at 3:4, it stands where it covers fewest, and a field only if every height covers one. Every notice
// slot has one.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace yumbo {

class NoticePlace final : public Component {
public:
    // How far the notice drifts upwards on its way out, in the notices' units.
    static constexpr float kDrift = 70;

    // In the notices' units, upwards from their middle.
    void KeepClearFrom(float height) { _height = height; }
    // It stands where it is put.
    void Release() { _height.reset(); }

private:
    void LateUpdate() override;

    std::optional<float> _height;
};

}  // namespace yumbo
