// The header's button that opens the settings.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo {

class MainMenuSetting final : public Component {
public:
    Task<> OnClickSetting();
};

}  // namespace yumbo
