// The screens around a level that other code fills after showing them. Cast the shown screen to its interface.
#pragma once

namespace yumbo {

enum class EPowerUpType;

class ILoadingScreen {
public:
    static constexpr const char* ScreenName = "LoadingScreen";

    virtual ~ILoadingScreen() = default;
    // Picks the picture: for entering a level when `isInGame`, else for leaving one.
    virtual void Init(bool isInGame) = 0;
};

class IBuyPowerUpScreen {
public:
    static constexpr const char* ScreenName = "BuyPowerUpScreen";

    virtual ~IBuyPowerUpScreen() = default;
    virtual void Init(EPowerUpType type) = 0;
};

class INewPowerupScreen {
public:
    static constexpr const char* ScreenName = "NewPowerupScreen";

    virtual ~INewPowerupScreen() = default;
    virtual void Init(EPowerUpType type) = 0;
};

// The tap-anywhere panel over the end-of-level animation (template "SkipEndLevelAnimationPanel").
class ISkipEndLevelAnimation {
public:
    virtual ~ISkipEndLevelAnimation() = default;
    virtual void Initialize() = 0;
    virtual void SetInteractable() = 0;
};

}  // namespace yumbo
