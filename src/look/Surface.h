// Marks a widget as something that lettering stands on, so that the labels built inside it can suit it.
#pragma once

#include "engine/scene/Node.h"
#include "look/Theme.h"

namespace yumbo::look {

struct Lettering {
    bool onLight = false;
    Color outline = kInk;
    float size = kLabelSize;
};

class Surface final : public Component {
public:
    explicit Surface(const Lettering& lettering) : _lettering(lettering) {}

    // That of the nearest surface at or above the node.
    static Lettering LetteringAt(const Node& node) {
        const Surface* surface = node.GetInParent<Surface>();
        return surface ? surface->_lettering : Lettering{};
    }

private:
    Lettering _lettering;
};

}  // namespace yumbo::look
