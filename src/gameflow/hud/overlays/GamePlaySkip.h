// The button that cuts short the bonus at the end of a won level.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace yumbo {

class GamePlaySkip final : public Component {
public:
    void Initialization();

private:
    friend void LayOut(GamePlaySkip& skip);

    void ShowSkipButton();
    void Skip();
    void DisableButton(int level, uint32_t score);

    Ref<Node> skipButton;
};

}  // namespace yumbo
