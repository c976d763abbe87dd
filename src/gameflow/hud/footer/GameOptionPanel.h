// The gear on the footer and what unfolds from it: the music and sound switches and the way out of the level. The
// component is enabled exactly while the panel is open.
#pragma once

#include "engine/scene/Component.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

class Animation;
class BlackPanel;
namespace ui {
class Toggle;
}

class GameOptionPanel final : public Component {
public:
    void Initialization();
    void SetBlackPanel(BlackPanel& blackPanel);

    void Show();
    void Hide();
    // Closes at once, and takes the gear away until the next level.
    void DisablePanel();

private:
    friend void LayOut(GameOptionPanel& panel);

    static constexpr const char* FADEIN_ANIMATION_NAME = "GameplaySettingIn";
    static constexpr const char* FADEOUT_ANIMATION_NAME = "GameplaySettingOut";

    void Update() override;
    void OnGameplayStart();
    void OnOptionClick();
    void OnQuitGameplay();
    // A toggle that is on means muted.
    void OnMusicClick(bool muted);
    void OnSfxClick(bool muted);
    void ReleaseBlackPanel();
    void Detach();

    Ref<Animation> _animation;
    Ref<Node> _parent;
    Ref<BlackPanel> _blackPanel;
    Ref<ui::Toggle> _musicToggle;
    Ref<ui::Toggle> _sfxToggle;
    TaskId _taskId = kNoTask;
};

}  // namespace yumbo
