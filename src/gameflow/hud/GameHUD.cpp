/*
 * Reacts to power-up, input and refresh events for the level display and hands the rest to the
 * header bar, the footer bar and the colour panel. Two pieces of state steer it: _inputLockLayer,
 * of which the canvas learns only whether it is above zero, and _onColorSelect, which tells
 * ResetPowerUp whether a footer hidden for a colour choice has to come back. Arming a power-up
 * moves both bars beneath the display's node, and resetting it moves them back to the canvas.
 * BuildGameHUD has to fill the canvas and background references before Initialization runs.
 */
#include "gameflow/hud/GameHUD.h"

#include "board/api/IInputManager.h"
#include "board/item/Item.h"
#include "board/item/ItemInterfaces.h"
#include "engine/ui/Image.h"
#include "framework/events/IEventManager.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/MainCanvasManagement.h"
#include "gameflow/hud/footer/GameplayFooterBar.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"
#include "gameflow/hud/overlays/ColorSelectionPanel.h"
#include "presentation/api/IVisualManager.h"

namespace yumbo {
namespace {

// An item position at or left of this stands for "nowhere".
constexpr float kNowhereX = -100;

}  // namespace

void GameHUD::Initialization() {
    // Comes first, because the next line already uses the colour panel that is built here.
    BuildPieces();
    _colorSelectionPanel->SetCallBacks(Bind(this, &GameHUD::OnColorSelect));
    Events().ListenToEvent(ETypeEvent::OnPowerUpSelected, Bind(this, &GameHUD::OnPowerUpSelected));
    Events().ListenToEvent(ETypeEvent::OnPowerUpExecute, Bind(this, &GameHUD::ResetPowerUp));
    Inputs().ListenToInput(EInputEvent::PowerUpCancelClick, Bind(this, &GameHUD::ResetPowerUp));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &GameHUD::RefreshProgress));
    SetActivation(false);
}

void GameHUD::SetActivation(bool state) {
    GetNode().SetActive(state);
    _background->SetEnabled(state);
    // As first sibling the display is drawn behind everything else on its layer.
    if (state) GetNode().SetAsFirstSibling();
    // An ended level holds its locks to the last, and the menu shares the image.
    if (!state && _inputLockLayer > 0) ResetInputLock();
}

Task<> GameHUD::OnExit() {
    // Only the image goes here. The node and the locks are left to SetActivation.
    _background->SetEnabled(false);
    co_return;
}

// An open option panel takes the key for itself.
void GameHUD::OnCancelButtonClick() {
    if (_isBackButtonLock || IsInputLock() || _footerBar->IsOptionPanelOpen()) return;
    Inputs().BroadcastInput(EInputEvent::OnBackButtonClick);
}

Vec2 GameHUD::MoveCountTextPosition() const { return _headerBar->MoveCountPosition(); }
Vec2 GameHUD::GoalPanelArrowPoint() const { return _headerBar->GoalPanelArrowPosition(); }
std::vector<Rect> GameHUD::BarRects() const {
    return {ui::RectOf(_headerBar->GetNode()).WorldRect(), ui::RectOf(_footerBar->GetNode()).WorldRect()};
}
std::vector<Rect> GameHUD::ReadingRects() const { return _headerBar->CardRects(); }

float GameHUD::GoalCountTextSize() const { return _headerBar->GoalCountTextSize(); }

void GameHUD::SetBackground(const Sprite& sprite) { _background->SetSprite(sprite); }

void GameHUD::CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) {
    // Without a place to start from nothing can fly to the goal, so only the counter is updated.
    if (itemPosition.x <= kNowhereX) return CollectObjctive(index, count);
    const Vec2 goal = _headerBar->GetGoalWordPosition(index);
    // An item that can move itself to the goal does so. The visual manager carries the others.
    if (auto* mover = dynamic_cast<IObjectiveMover*>(item)) return mover->StartMovement(goal, index);
    Service<IVisualManager>().MoveItemToGoal(itemPosition, *item, index, goal);
}

void GameHUD::CollectObjctive(int index, int count) {
    auto& visuals = Service<IVisualManager>();
    // Zero counts as a decrease: 1 goes to the first call, 0 and -1 to the second.
    count > 0 ? visuals.UpdateIncreaseingObjectiveHUD(index, count)
              : visuals.UpdateDecreasingObjectiveHUD(index, count);
}

bool GameHUD::IsInputLock() const { return _mainCanvasManagement->IsLockInputScreen(); }

bool GameHUD::IsOptionPanelOpen() const { return _footerBar->IsOptionPanelOpen(); }

void GameHUD::SetUnlockInput() {
    // Going from 2 to 1 keeps the screen locked, and from 1 to 0 frees it. One unlock too many
    // gives -1, which the reset brings back to 0, so the next lock still counts as the first.
    if (--_inputLockLayer <= 0) ResetInputLock();
}

void GameHUD::SetLocks(int locks) {
    _inputLockLayer = locks;
    _mainCanvasManagement->SetInputLockState(locks > 0);
}

void GameHUD::ShowColorSelectionPanel(const std::vector<EColor>& colors, Callback<int> onColorSelect) {
    // The footer leaves to make room and returns through OnColorSelect or through ResetPowerUp for
    // Sauce.
    _footerBar->Hide();
    _colorSelectionPanel->SetColorItem(colors);
    _onColorSelect = std::move(onColorSelect);
}

void GameHUD::OnColorSelect(int index) {
    _onColorSelect(index);
    // Does nothing if a reset during the callback has already brought the footer back.
    _footerBar->Show();
}

// Under the display's own node the bars lie behind the background layer's dimming, and the board before it.
void GameHUD::OnPowerUpSelected(EPowerUpType) {
    _mainCanvasManagement->BackgroundBlackPanel().ShowUp();
    MoveBarsUnder(GetNode());
}

void GameHUD::ResetPowerUp(EPowerUpType type) {
    // Taking the callback out makes this happen once per choice: a second reset finds it empty and
    // leaves the footer alone. Other power-up types never hide the footer this way, so they skip
    // it.
    if (type == EPowerUpType::Sauce && std::exchange(_onColorSelect, {})) _footerBar->Show();
    _mainCanvasManagement->BackgroundBlackPanel().Hide();
    MoveBarsUnder(_mainCanvasManagement->GetNode());
}

void GameHUD::RefreshProgress() {
    // Hammer stands in for whichever power-up is armed. Our own ResetPowerUp listens to this event
    // too, and with a type other than Sauce it clears the dimming and moves the bars back without
    // sliding the footer in.
    Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType::Hammer);
    _colorSelectionPanel->DisablePanel();
    _footerBar->DisablePanel();
    // Dropped without calling it, so that no choice from before the refresh can be answered after
    // it.
    _onColorSelect = {};
    // The image stays as it is: the screen manager holds it during the refresh.
    _inputLockLayer = 0;
}

// Both parents cover the screen, so the bars stay where they are.
void GameHUD::MoveBarsUnder(Node& parent) {
    _headerBar->GetNode().SetParent(&parent, false);
    _footerBar->GetNode().SetParent(&parent, false);
}

void GameHUD::BoldGoalPanel() {
    _headerBar->SetGoalPanelOnBlackPanel(_mainCanvasManagement->ForegroundBlackPanel().GetNode());
}

void GameHUD::BackGoalPanelToNormal() { _headerBar->SetGoalPanelNormal(); }
void GameHUD::BoldPowerUpPanel(EPowerUpType type, Node& parent) { _footerBar->SetPowerUpOnBlackPanel(type, parent); }
Vec2 GameHUD::GetPowerUpArrowPosition(EPowerUpType type) const { return _footerBar->PowerUpArrowPosition(type); }
void GameHUD::DisablePowerUpHilight() { _footerBar->SetPowerUpHilight(false); }

}  // namespace yumbo
