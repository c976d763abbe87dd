// The popup that closes a won level: its stars, score and goals. After the first level, Continue goes straight on to
// the second; otherwise both buttons lead to the menu.
#pragma once

#include <vector>

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class InviteScreen;
namespace ui {
class Image;
}

class LevelCompletedScreen final : public LevelPopup {
public:
    static constexpr const char* SCREEN_NAME = "LevelCompletedScreen";

    LevelCompletedScreen() : LevelPopup(0.3f) {}

    void Initialization() override;
    // Ends when the stars are in and the buttons live.
    Task<> OnEnter() override;
    Task<> OnExit() override;

private:
    friend void LayOut(LevelCompletedScreen& screen);

    Task<> OnContinueButtonClick();
    Task<> OnCloseButtonClick();
    void Onlocalize();
    void ResetObjectiveIcons();
    void ActiveRequireStar(int earnedStars);
    void DisableStars() { ActiveRequireStar(0); }

    bool _isLeague = false;
    Ref<look::Text> _scoreText;
    Ref<Animation> _starsAnimation;
    std::vector<Ref<Node>> _stars;
    std::vector<Ref<ui::Image>> _objectiveImages;  // by goal index
    Ref<InviteScreen> _inviteScreen;
};

}  // namespace yumbo
