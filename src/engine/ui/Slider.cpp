/*
 * Holds a value within two limits and turns its share of the range into places for a fill and a
 * handle. Setters store and mark the layout dirty; Arrange later places the children from what is
 * stored.
 */
#include "engine/ui/Slider.h"

namespace yumbo::ui {

void Slider::SetFill(RectTransform& fill) {
    _fill = fill;
    MarkDirty();
}

void Slider::SetHandle(RectTransform& handle) {
    _handle = handle;
    MarkDirty();
}

void Slider::SetValue(float value) {
    // NaN is caught first, since std::clamp would let it through.
    value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    if (std::exchange(_value, value) == value) return;
    MarkDirty();
    _valueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    MarkDirty();
    // Clamps the held value again: 8 in a range cut to 0..5 becomes 5 and raises the signal.
    SetValue(_value);
}

void Slider::Arrange(const Rect& area) {
    // Any progress at all is as wide as the bar is high, so that rounded ends keep their shape.
    const float share = NormalizedValue();
    // On a 200 by 20 bar, a share of 0.05 gives 10, raised to 20; 0.5 gives 100.
    const float reach = share > 0 ? std::max(share * area.Width(), std::min(area.Height(), area.Width())) : 0;
    const float start = IsMirrored() ? area.max.x : area.min.x;
    const float end = IsMirrored() ? start - reach : start + reach;
    for (RectTransform* item : Items()) {
        if (_fill == item) {
            item->Place({{std::min(start, end), area.min.y}, {std::max(start, end), area.max.y}});
        } else if (_handle == item) {
            item->Place(Rect::Around({end, area.Center().y}, item->Measure(kUnlimited)));
        } else {
            PlaceInCell(*item, area);
        }
    }
}

}  // namespace yumbo::ui
