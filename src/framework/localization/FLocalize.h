#pragma once

#include "engine/scene/Component.h"

namespace yumbo {

// Marks a label as belonging to FLocalization. It leaves the label's text alone.
class FLocalize : public Component {
public:
    void OnLanguageChagned() {}
    void SetText() {}
};

}  // namespace yumbo
