// The base of popups that leave by the clip "GoPlayScreen". The clip plays once the screen's own OnExit has run.
#pragma once

#include "framework/screens/FUIElement.h"

namespace yumbo {

class MenuPopup : public FUIElement {
public:
    static constexpr const char* NAME_ANIMATION = "GoPlayScreen";

protected:
    static constexpr float kDefaultExitSeconds = 0.2f;
    static constexpr float kSlowExitSeconds = 0.276f;

    // A popup that does not wait for its clip leaves at once, while the clip plays on.
    explicit MenuPopup(float exitSeconds = kDefaultExitSeconds, bool waitsForClip = true)
        : _exitSeconds(exitSeconds), _waitsForClip(waitsForClip) {}

    // Gives the kit's popup panel the clip, unless the layout has declared one of its own.
    void OnAreaInitialization() final;
    Task<> OnAreaExit() final;

private:
    float _exitSeconds;
    bool _waitsForClip;
};

}  // namespace yumbo
