/*
 * Runs the panel of colour buttons from opening to outcome. A tap on a colour passes that button's
 * index to the callback, while the cancel button, the back key and OnShowSkipButton all end in a
 * cancel broadcast for the sauce power-up. While open, the node sits under the black panel's node,
 * and Detach returns it to its first parent. Initialization and SetBlackPanel must therefore both
 * come before the first Show.
 */
#include "gameflow/hud/overlays/ColorSelectionPanel.h"

#include "board/api/IInputManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/Widgets.h"
#include "presentation/api/EPowerUpType.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/SpriteCollection.h"

namespace yumbo {

void ColorSelectionPanel::Initialization() {
    // Read before any Show moves the node, since Detach needs the original parent.
    _parent = GetNode().Parent();
    // A blast that was still running may win the level, and the bonus cannot finish around a cube that is held.
    Events().ListenToEvent(ETypeEvent::OnShowSkipButton, Bind(this, &ColorSelectionPanel::OnCancelSelection));
    DisablePanel();
}

void ColorSelectionPanel::SetBlackPanel(BlackPanel& blackPanel) { _blackPanel = blackPanel; }

void ColorSelectionPanel::SetColorItem(const std::vector<EColor>& colors) {
    const SpriteCollection& bottles = Service<ISpriteDataBase>().SauceSpriteCollection();
    for (size_t i = 0; i < _colorButton.size(); ++i) {
        _colorButton[i]->SetActive(i < colors.size());
        // Colour values start at 1 and sprites at 0, so a colour of value 3 takes bottles[2].
        if (i < colors.size()) _colorImages[i]->SetSprite(bottles[static_cast<int>(colors[i]) - 1]);
    }
    Show();
}

void ColorSelectionPanel::Show() {
    // A Detach may still be pending from a Hide, and it would switch the reopened panel off.
    Tasks().RemoveTask(std::exchange(_taskId, kNoTask));
    PutBack(GetNode(), _blackPanel->GetNode());
    GetNode().SetActive(true);
    SetEnabled(true);
    _animation->Play(kInClip);
}

void ColorSelectionPanel::Hide() {
    SetEnabled(false);
    _taskId = Tasks().StartDelayTask(Bind(this, &ColorSelectionPanel::Detach), _animation->Length(kOutClip));
    _animation->Play(kOutClip);
}

void ColorSelectionPanel::DisablePanel() {
    SetEnabled(false);
    Detach();
}

void ColorSelectionPanel::Detach() {
    Tasks().RemoveTask(std::exchange(_taskId, kNoTask));
    PutBack(GetNode(), *_parent);
    GetNode().SetActive(false);
}

void ColorSelectionPanel::Update() {
    if (Input::KeyDown(Key::Back)) OnCancelSelection();
}

// Its buttons can still be hit while it slides away, hence the checks.
void ColorSelectionPanel::OnColorSelected(int index) {
    if (!IsEnabled()) return;
    // Closing comes first, so the callback finds the panel already disabled.
    Hide();
    _onColorClick(index);
}

void ColorSelectionPanel::OnCancelSelection() {
    // The skip event also arrives while the panel is closed, and must not broadcast a cancel then.
    if (!IsEnabled()) return;
    PlaySound(EClipName::CloseClick);
    Hide();
    Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType::Sauce);
}

}  // namespace yumbo
