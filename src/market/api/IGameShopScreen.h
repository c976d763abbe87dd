// The shop as it opens over a level, when the player is short of coins.
#pragma once

#include "engine/core/Callback.h"

namespace yumbo {

class IGameShopScreen {
public:
    static constexpr const char* ScreenName = "GameShopScreen";

    virtual ~IGameShopScreen() = default;
    // `callBackClose` runs once, after the screen has closed.
    virtual void Init(Callback<> callBackClose) = 0;
};

}  // namespace yumbo
