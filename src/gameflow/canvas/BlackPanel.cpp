/*
 * Dims a layer by playing one of two clips on a shade, whose active flag is the whole state of the
 * panel. LayOut must run before the other methods, as it creates the shade and the clips they use.
 * The show clip activates the shade at once, and the hide clip deactivates it only after the fade.
 */
#include "gameflow/canvas/BlackPanel.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/tasks/ITaskManager.h"
#include "look/Kit.h"

namespace yumbo {
namespace {

constexpr const char* PANEL_SHOW_ANIMATION_NAME = "BlackPanelShow";
constexpr const char* PANEL_HIDE_ANIMATION_NAME = "BlackPanelHide";
constexpr float kFadeSeconds = 0.2f;
// The callback of Hide is due at 0.21 s, just past the key at 0.2 s that deactivates the shade.
constexpr float kHideAnimationLength = kFadeSeconds + 0.01f;

}  // namespace

bool BlackPanel::IsActive() const { return _blackImage->GetNode().ActiveSelf(); }

void BlackPanel::ShowUp() { _animation->Play(PANEL_SHOW_ANIMATION_NAME); }

// The clip starts from full darkness, so playing it on a hidden panel would flash.
void BlackPanel::Hide() {
    if (IsActive()) _animation->Play(PANEL_HIDE_ANIMATION_NAME);
}

void BlackPanel::Hide(Callback<> onFullyHide) {
    Hide();
    // Scheduled even if the panel was hidden already, so the caller's next step still comes.
    Tasks().StartDelayTask(std::move(onFullyHide), kHideAnimationLength);
}

void BlackPanel::DisablePanel() {
    _animation->Stop();
    _blackImage->GetNode().SetActive(false);
}

void LayOut(BlackPanel& panel) {
    Node& shade = look::Build(panel.GetNode(), look::Veil().Named("Shade").Hidden().Into(panel._blackImage));
    shade.Add<ui::Button>().SetOnClick(Bind(panel, &BlackPanel::OnClickOnPanle));
    panel._animation =
        panel.GetNode()
            .Add<Animation>()
            .AddClip(Clip(PANEL_SHOW_ANIMATION_NAME).Show(shade, {{0, true}}).FadeIn(shade, 0, kFadeSeconds))
            .AddClip(Clip(PANEL_HIDE_ANIMATION_NAME)
                         .FadeOut(shade, 0, kFadeSeconds)
                         .Show(shade, {{0, true}, {kFadeSeconds, false}}));
}

}  // namespace yumbo
