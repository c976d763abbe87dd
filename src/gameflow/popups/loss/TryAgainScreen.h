// Follows a level that was given up: which goals were met, and the choice between another try and the menu.
#pragma once

#include <vector>

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

namespace ui {
class Image;
}

class TryAgainScreen final : public LevelPopup {
public:
    static constexpr const char* SCREEN_NAME = "TryAgainScreen";

    TryAgainScreen() : LevelPopup(0.276f) {}

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(TryAgainScreen& screen);

    void ResetGoalPanel();
    Task<> OnTryAgain();
    void OnCloseScreen();

    std::vector<Ref<ui::Image>> _goalsImage;
    std::vector<Ref<ui::Image>> _tickImage;
};

}  // namespace yumbo
