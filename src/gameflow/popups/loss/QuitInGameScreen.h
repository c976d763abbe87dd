// Asks whether to give up the running level, and shows what that would cost.
#pragma once

#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

class SurrenderWarning;
namespace ui {
class Image;
}

class QuitInGameScreen final : public LevelPopup {
public:
    QuitInGameScreen() : LevelPopup(0.276f) {}

    Task<> OnEnter() override;
    void OnCancelButtonClick() override { Close(); }

    // Goes straight to the level-failed screen, and costs no streak.
    void RunOnQuit();

private:
    friend void LayOut(QuitInGameScreen& screen);

    void ShowAchievements();
    void OnCloseScreen();
    Task<> OnQuit();

    Ref<Node> _quitGameImage;
    // A broken heart, or the unlimited one, which keeps the life that giving up would cost.
    Ref<ui::Image> _quitPicture;
    Ref<Node> _lifeWarning;
    Ref<SurrenderWarning> _warning;
};

}  // namespace yumbo
