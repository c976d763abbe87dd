#pragma once

// Components that sit beside a Label and size a rectangle to its text, once, when they start.

#include "engine/scene/Component.h"

namespace yumbo {

// Sizes the label's own rectangle.
class TextBackFitter : public Component {
    void Start() override;
};

// Sizes the rectangle of the label's parent, its background.
class RichTextBackFitter : public Component {
    void Start() override;
};

}  // namespace yumbo
