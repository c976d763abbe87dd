// The base of popups that leave by the clip "GoPlayScreen".
#pragma once

#include "framework/screens/FUIElement.h"

namespace yumbo {

class MenuPopup : public FUIElement {
public:
    static constexpr const char* NAME_ANIMATION = "GoPlayScreen";

    // Gives the kit's popup panel the clip, unless the layout has declared one of its own.
    void Initialization() override;
    Task<> OnExit() override;

protected:
    static constexpr float kSlowExitSeconds = 0.276f;

    explicit MenuPopup(float exitSeconds = 0.2f) : _exitSeconds(exitSeconds) {}

private:
    float _exitSeconds;
};

}  // namespace yumbo
