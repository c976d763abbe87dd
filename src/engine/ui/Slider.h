// A value between two limits, shown by how far a fill and a handle reach across the slider's content rectangle, in
// the direction of reading. It only shows: the player cannot move it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Layout.h"

namespace yumbo::ui {

class Slider final : public Layout {
public:
    // Both are children of the slider's node, and either may be missing.
    RectTransform* Fill() const { return _fill.Get(); }
    RectTransform* Handle() const { return _handle.Get(); }
    void SetFill(RectTransform& fill);
    void SetHandle(RectTransform& handle);

    float Value() const { return _value; }
    // Kept within the limits.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    Signal<float>& OnValueChanged() { return _valueChanged; }

    Vec2 Measure(float maxWidth) override { return {0, 0}; }
    void Arrange(const Rect& area) override;

private:
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    Signal<float> _valueChanged;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace yumbo::ui
