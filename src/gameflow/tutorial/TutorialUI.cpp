// The overlay's messages, masks and locks. TutorialUIHighlights.cpp raises things and points at them, and
// TutorialUISight.cpp decides where the message stands.
#include "gameflow/tutorial/TutorialUI.h"

#include <utility>

#include "board/api/ICellController.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/canvas/CanvasSorting.h"
#include "gameflow/tutorial/CellMask.h"
#include "gameflow/tutorial/MessagePanel.h"
#include "gameflow/tutorial/MessagePlacement.h"
#include "menu/api/IMainMenuHome.h"
#include "menu/api/IMainMenuManagement.h"
#include "social/api/SocialScreens.h"

namespace yumbo {
namespace {

// Wished-for places in world units. PlaceMessage has the last word, since the message makes way
// for what the stage shows.
constexpr Vec2 kCentre{0, 0};
constexpr Vec2 kBelowCentre{0, -0.7f};
constexpr Vec2 kChestMessage{0, 0.8f};
constexpr Vec2 kEventMessage{0, -3};

constexpr SortKey kShieldSorting{SortingLayer::Raised, 1000};
// The message and arrows sort one step above the overlay's own canvas, so its shield cannot cover
// them.
constexpr SortKey kOverScreens{SortingLayer::Top, 1000};
constexpr SortKey kFrontOverScreens{SortingLayer::Top, 1001};

// Where a message about the daily bonus would stand, from the button: below it and its arrow, towards the middle.
constexpr float kBelowDaily = 1.8f;

// A tutorial's lock counts double, so that it outlasts the one release of a settling board.
constexpr int kLockWeight = 2;

template <class Frame>
void ChangeLock(bool isLocked) {
    Frame& frame = Service<Frame>();
    // Taking and releasing are both doubled, so each lock needs one matching release through this
    // function: two on, two off.
    for (int count = 0; count < kLockWeight; ++count) isLocked ? frame.SetLockInput() : frame.SetUnlockInput();
}

// Resolve is used instead of Service because either frame may be absent; whichever exists is told.
void SetBackButtonLock(bool isLocked) {
    if (const auto hud = CServiceLocator::Resolve<IGameHUD>()) hud->SetLockBackButtonState(isLocked);
    if (const auto menu = CServiceLocator::Resolve<IMainMenuManagement>()) menu->SetBackButtonLock(isLocked);
}

}  // namespace

// From here on Resolve finds the overlay, which ShowStarChestTutorial polls for before it begins.
TutorialUI::TutorialUI() { CServiceLocator::Register<ITutorialUI>(this); }

void TutorialUI::Initialization() { DisableAllAssets(); }

// Dimming and shield switch together: taps are caught just as long as the board looks dimmed.
void TutorialUI::SetDimmed(bool isDimmed) {
    _blackPanel->GetNode().SetActive(isDimmed);
    _shield->SetActive(isDimmed);
}

void TutorialUI::ChangeBlackPanelSordingOrder(bool isOverScreens) {
    _isOverScreens = isOverScreens;
    // The dimming itself stays behind the popup that is being explained.
    _blackPanel->SetSortingLayer(isOverScreens ? SortingLayer::Foreground : SortingLayer::Raised);
    GetNode().Require<ui::CanvasLayer>().SetSorting(isOverScreens ? kOverScreens : kShieldSorting);
    _front->Require<ui::CanvasLayer>().SetSorting(isOverScreens ? kFrontOverScreens : kAboveInputLockSorting);
}

// Can be called at any time, even with nothing on show. Cell masks and raised widgets are left
// alone; DisableAllMask and the Unbold and Reset calls take care of those.
void TutorialUI::DisableAllAssets() {
    SetDimmed(false);
    HidePopUp();
    _horizontalArrow->SetActive(false);
    _verticalArrow->SetActive(false);
    _isMarkingPopup = false;
    ChangeBlackPanelSordingOrder(false);
}

void TutorialUI::HidePopUp() { _tutorialMessage->GetNode().SetActive(false); }

void TutorialUI::ShowMessage(const std::string& textKey, Vec2 position, Callback<> onDone) {
    const Callback<> thenHide = Bind(this, [this, onDone] {
        onDone();
        DisableAllAssets();
    });
    // The wrapper is never empty, so an empty onDone is passed on as an empty callback. Otherwise
    // a message without a button would look like one that has something to run.
    ShowMessageAt(textKey, position, onDone ? thenHide : Callback<>());
}

// A message about the raised daily bonus stands beside it, wherever its stage would have it.
void TutorialUI::ShowMessageAt(const std::string& textKey, Vec2 position, Callback<> onClick) {
    _tutorialMessage->SetContent(textKey, std::move(onClick));
    // With the daily button at a height of 3.0 the message is wanted at 1.2, centred across. The
    // place must be set before PlaceMessage reads it.
    _wantedPlace = _isDailyRaised ? Vec2{0, Service<IMainMenuHome>().DailyPosition().y - kBelowDaily} : position;
    PlaceMessage(InSight());
}

void TutorialUI::ShowItemPopup(const std::string& textKey, EMessagePlace place, Callback<> onDone) {
    // Returns before dimming, so a stage without a text leaves the board bright and its taps
    // uncaught. Such a stage gets no button either, and must end on an event.
    if (textKey.empty()) return;
    SetDimmed(true);
    switch (place) {
        case EMessagePlace::Upper: return ShowMessage(textKey, ui::RectOf(*_upSideRect).WorldCenter(), onDone);
        case EMessagePlace::Lower: return ShowMessage(textKey, ui::RectOf(*_downSideRect).WorldCenter(), onDone);
        case EMessagePlace::Middle: return ShowMessage(textKey, kBelowCentre, onDone);
    }
}

// The kind of power-up does not affect the message, which stands where the goal's does.
void TutorialUI::ShowPowerUpPopup(EPowerUpType, const std::string& textKey, Callback<> onDone) {
    ShowGoalPanelPopup(textKey, std::move(onDone));
}

void TutorialUI::ShowGoalPanelPopup(const std::string& textKey, Callback<> onDone) {
    if (textKey.empty()) return;
    SetDimmed(true);
    ShowMessage(textKey, kCentre, onDone);
}

// Neither dims nor tests for an empty text, so a caller whose text is optional checks it first, as
// ShowOpenChest does.
void TutorialUI::ShowChestPopup(ETutorialChest, const std::string& textKey, Callback<> onDone) {
    ShowMessage(textKey, kChestMessage, onDone);
}

void TutorialUI::ShowBoostInPlayScreen(const std::string& textKey, Callback<> onDone) {
    SetDimmed(true);
    // Brings the overlay in front of the open screen whose boosts are explained; DisableAllAssets
    // moves it back behind.
    ChangeBlackPanelSordingOrder(true);
    ShowMessage(textKey, ui::RectOf(*_downSideRect).WorldCenter(), onDone);
}

void TutorialUI::ShowDailyPopup(const std::string& textKey, Callback<> onDone) {
    // Without a callback the message still gets one that hides it, so the player can always
    // dismiss it.
    ShowMessage(textKey, kCentre, onDone ? onDone : Bind(this, &TutorialUI::HidePopUp));
}

void TutorialUI::ShowEventPopup(ETutorialEvent, const std::string& textKey, Callback<> onDone) {
    // Goes past ShowMessage, so the button runs onDone alone. The callback from SetEvent clears
    // the overlay itself before it reports that the tutorial is done.
    ShowMessageAt(textKey, kEventMessage, std::move(onDone));
}

// onClose is taken by value because it is needed after the wait for the screen. It is handed over
// only if the screen that arrives has the expected type.
Task<> TutorialUI::ShowEnterCodeInviteScreen(Callback<> onClose) {
    const auto screen = co_await Screens().ShowAsync(IEnterCodeInviteScreen::ScreenName);
    if (const auto invite = screen.As<IEnterCodeInviteScreen>()) invite->init(onClose);
}

void TutorialUI::PutCellMask(ICellController& cell) {
    auto* mask = Pools().GetObject<CellMask>(CellMask::kPoolName);
    // A cell that gets no mask stays raised, but the shield does not pass on taps that fall on it.
    if (!mask) return;
    mask->GetNode().SetPosition(cell.Position());
    mask->SetData(cell, Bind(this, [](ICellController* tapped) { tapped->OnClick(); }));
    _maskList.emplace_back(mask->GetNode());
}

void TutorialUI::DisableAllMask() {
    SetDimmed(false);
    // The list is emptied as it is read, so a second call finds no masks to switch off.
    for (const Ref<Node>& mask : std::exchange(_maskList, {})) mask->SetActive(false);
}

void TutorialUI::OnShieldClick(const ui::PointerEvent& event) {
    // The pointer gives a screen position while colliders live in the world, hence the inverse of
    // the camera's transform. Only the topmost collider counts; if it is not a cell mask, the tap
    // ends here.
    const Collider* hit = Collider::TopmostAt(Camera::MainWorldToScreen().Inverse().Apply(event.position));
    if (auto* mask = hit ? hit->GetNode().Get<CellMask>() : nullptr) mask->OnPointerClick(event);
}

void TutorialUI::SetInputLockState(bool isLocked) {
    // The state at the moment of the call picks the frame, so a lock and its release belong within
    // the same state. In any state but these two nothing changes and a warning is logged.
    switch (Service<IVantoGameManager>().GameState()) {
        case EGameState::GamePlay: return ChangeLock<IGameHUD>(isLocked);
        case EGameState::Home: return ChangeLock<IMainMenuManagement>(isLocked);
        default: return Log::Warning("whaaat !! wrong input state");
    }
}

void TutorialUI::LockBackButton() { SetBackButtonLock(true); }

void TutorialUI::UnLockBackButton() { SetBackButtonLock(false); }

}  // namespace yumbo
