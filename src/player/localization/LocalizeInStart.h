// Fills the label of the very first loading screen, which is built before the localization service exists.
#pragma once

#include "engine/ui/Label.h"
#include "player/api/Localized.h"

namespace yumbo {

class LocalizeInStart : public Component {
public:
    explicit LocalizeInStart(ui::Label& textLoading) : _textLoading(textLoading) {}

private:
    void Start() override { _textLoading->SetText(Localized("NowWalking")); }

    Ref<ui::Label> _textLoading;
};

}  // namespace yumbo
