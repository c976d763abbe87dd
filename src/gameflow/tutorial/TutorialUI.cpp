// The overlay's messages, masks and locks. TutorialUIHighlights.cpp raises things and points at them.
#include "gameflow/tutorial/TutorialUI.h"

#include <utility>

#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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

constexpr Vec2 kCentre{0, 0};
constexpr Vec2 kBelowCentre{0, -0.7f};
constexpr Vec2 kChestMessage{0, 0.8f};
constexpr Vec2 kEventMessage{0, -3};

constexpr SortKey kShieldSorting{SortingLayer::Raised, 1000};
constexpr SortKey kOverScreens{SortingLayer::Top, 1000};
constexpr SortKey kFrontOverScreens{SortingLayer::Top, 1001};

// Of the screen's height, kept free along its edges.
constexpr float kEdgeMargin = 0.01f;
// The daily bonus's button, with its caption, as the home page names it.
constexpr const char* kDailyButton = "DailyBonus";
// Where a message about the daily bonus would stand, from the button: below it and its arrow, towards the middle.
constexpr float kBelowDaily = 1.8f;
// An arrow's picture, behind its tip.
constexpr float kArrowLength = 0.85f;

// A tutorial's lock counts double, so that it outlasts the one release of a settling board.
constexpr int kLockWeight = 2;

template <class Frame>
void ChangeLock(bool isLocked) {
    Frame& frame = Service<Frame>();
    for (int count = 0; count < kLockWeight; ++count) isLocked ? frame.SetLockInput() : frame.SetUnlockInput();
}

void SetBackButtonLock(bool isLocked) {
    if (const auto hud = CServiceLocator::Resolve<IGameHUD>()) hud->SetLockBackButtonState(isLocked);
    if (const auto menu = CServiceLocator::Resolve<IMainMenuManagement>()) menu->SetBackButtonLock(isLocked);
}

// The buttons of the screen that a stage explains, its close button among them, and its headings and texts; where it
// can, the pictures around them too. What a button holds is the button's.
void AddWhatScreensShow(MessageSight& sight) {
    Node& screens = Screens().ScreenCanvasRect();
    for (ui::Control* control : screens.GetAllInChildren<ui::Control>(false)) {
        Node& node = control->GetNode();
        if (control->Interactable() && !node.GetInParent<TutorialUI>())
            sight.keepClear.push_back(ui::RectOf(node).WorldRect());
    }
    const auto isLoose = [](Node& node) { return !node.GetInParent<ui::Control>() && !node.GetInParent<TutorialUI>(); };
    for (ui::Label* label : screens.GetAllInChildren<ui::Label>(false)) {
        if (!label->Text().empty() && isLoose(label->GetNode()))
            sight.keepClear.push_back(ui::RectOf(label->GetNode()).WorldRect());
    }
    // A backdrop holds what stands on it; a picture stands alone.
    for (ui::Image* image : screens.GetAllInChildren<ui::Image>(false)) {
        Node& node = image->GetNode();
        if (node.ChildCount() == 0 && node.Name() == "Picture" && isLoose(node))
            sight.ratherCover.push_back(ui::RectOf(node).WorldRect());
    }
}

// The board's usable cells, a rectangle for each run of them along a row.
void AddBoard(std::vector<Rect>& rects) {
    const auto grid = CServiceLocator::Resolve<IGridManager>();
    if (!grid) return;
    for (int y = 1; y <= LAST_PLAY; ++y) {
        for (int x = 1; x <= LAST_PLAY; ++x) {
            if (!grid->GetCell(x, y).IsUseable()) continue;
            const Vec2 first = grid->GetCell(x, y).Position();
            while (x < LAST_PLAY && grid->GetCell(x + 1, y).IsUseable()) ++x;
            const Vec2 last = grid->GetCell(x, y).Position();
            rects.push_back({first - CellMask::kSize / 2.f, last + CellMask::kSize / 2.f});
        }
    }
}

Rect ArrowRect(const Node& arrow) {
    const Vec2 middle = arrow.Position() - Rotated({kArrowLength / 2, 0}, arrow.LocalRotation());
    return Rect::Around(middle, Vec2{kArrowLength});
}

}  // namespace

TutorialUI::TutorialUI() { CServiceLocator::Register<ITutorialUI>(this); }

void TutorialUI::Initialization() { DisableAllAssets(); }

// The board's cells and the bars around it are dimmed but for what the stage raises, so the message covers some of
// them before it covers what the stage needs; but the moves, the goals and the score are read all through a level. On
// the home page, Play stays in sight with the chests.
MessageSight TutorialUI::InSight() const {
    MessageSight sight;
    std::vector<Rect>& rects = sight.keepClear;
    const EGameState state = Service<IVantoGameManager>().GameState();
    if (state == EGameState::GamePlay) {
        rects = Service<IGameHUD>().ReadingRects();
        sight.ratherCover = Service<IGameHUD>().BarRects();
        AddBoard(sight.ratherCover);
    } else if (state == EGameState::Home && !Screens().IsAnyScreenOpen()) {
        AddHomeWidgets(rects);
    }
    for (const Ref<Node>& mask : _maskList) rects.push_back(Rect::Around(mask->Position(), CellMask::kSize));
    if (const Node* hand = Node::FindWithTag(kHandTag); hand && hand->ActiveInHierarchy())
        rects.push_back({hand->Position() + kHandReach.min, hand->Position() + kHandReach.max});
    for (const Ref<Node>& arrow : {_verticalArrow, _horizontalArrow}) {
        if (arrow->ActiveSelf() && !(arrow == _horizontalArrow && _isMarkingPopup)) rects.push_back(ArrowRect(*arrow));
    }
    // What the display raises onto the overlay, as a power-up slot; the message's own button is the message's.
    for (ui::Control* control : GetNode().GetAllInChildren<ui::Control>(false)) {
        if (!control->GetNode().IsChildOf(_tutorialMessage->GetNode()))
            rects.push_back(ui::RectOf(control->GetNode()).WorldRect());
    }
    for (const Ref<Node>& widget : _raised) {
        if (widget && widget->ActiveInHierarchy()) rects.push_back(ui::RectOf(*widget).WorldRect());
    }
    if (Node* daily = _isDailyRaised ? GetNode().FindDeep(kDailyButton) : nullptr)
        rects.push_back(ui::RectOf(*daily).WorldRect());
    if (_isOverScreens) AddWhatScreensShow(sight);
    return sight;
}

// A stage may raise or point at things after its message, what the message keeps clear of may still be moving in, as
// a popup does, and a new language changes the message's size.
void TutorialUI::LateUpdate() {
    if (!_tutorialMessage->GetNode().ActiveSelf()) return;
    MessageSight inSight = InSight();
    if (inSight != _inSight || _tutorialMessage->Size() != _placedSize) PlaceMessage(std::move(inSight));
}

void TutorialUI::PlaceMessage(MessageSight inSight) {
    _inSight = std::move(inSight);
    Rect room = ui::RectOf(*_tutorialMessage->GetNode().Parent()).WorldRect();
    const float margin = room.Height() * kEdgeMargin;
    room = {room.min + Vec2{margin}, room.max - Vec2{margin}};
    room.max.y -= Screens().TopSideSafeAreaOffset() / Camera::MainWorldToScreen().y.y;
    std::vector<MessageForm> forms;
    for (const EMascot mascot : kMascots) {
        _tutorialMessage->SetMascot(mascot);
        forms.push_back({_tutorialMessage->Size(), SmallestScale()});
    }
    const MessagePlace place = yumbo::PlaceMessage(forms, _wantedPlace, room, _inSight.keepClear, _inSight.ratherCover);
    _tutorialMessage->SetMascot(kMascots.at(static_cast<size_t>(place.form)));
    _placedSize = _tutorialMessage->Size();
    _tutorialMessage->Place(place.centre, place.scale);
    if (_isMarkingPopup) MarkPopup();
}

// The message's text stays as large as the goals' counts over the board.
float TutorialUI::SmallestScale() {
    const auto hud = CServiceLocator::Resolve<IGameHUD>();
    const float text = _tutorialMessage->TextSize();
    const float goalCount = hud ? hud->GoalCountTextSize() : 0;
    return text > 0 && goalCount > 0 ? goalCount / text : 1;
}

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
    ShowMessageAt(textKey, position, onDone ? thenHide : Callback<>());
}

// A message about the raised daily bonus stands beside it, wherever its stage would have it.
void TutorialUI::ShowMessageAt(const std::string& textKey, Vec2 position, Callback<> onClick) {
    _tutorialMessage->SetContent(textKey, std::move(onClick));
    _wantedPlace = _isDailyRaised ? Vec2{0, Service<IMainMenuHome>().DailyPosition().y - kBelowDaily} : position;
    PlaceMessage(InSight());
}

void TutorialUI::ShowItemPopup(const std::string& textKey, EMessagePlace place, Callback<> onDone) {
    if (textKey.empty()) return;
    SetDimmed(true);
    switch (place) {
        case EMessagePlace::Upper: return ShowMessage(textKey, ui::RectOf(*_upSideRect).WorldCenter(), onDone);
        case EMessagePlace::Lower: return ShowMessage(textKey, ui::RectOf(*_downSideRect).WorldCenter(), onDone);
        case EMessagePlace::Middle: return ShowMessage(textKey, kBelowCentre, onDone);
    }
}

void TutorialUI::ShowPowerUpPopup(EPowerUpType, const std::string& textKey, Callback<> onDone) {
    ShowGoalPanelPopup(textKey, std::move(onDone));
}

void TutorialUI::ShowGoalPanelPopup(const std::string& textKey, Callback<> onDone) {
    if (textKey.empty()) return;
    SetDimmed(true);
    ShowMessage(textKey, kCentre, onDone);
}

void TutorialUI::ShowChestPopup(ETutorialChest, const std::string& textKey, Callback<> onDone) {
    ShowMessage(textKey, kChestMessage, onDone);
}

void TutorialUI::ShowBoostInPlayScreen(const std::string& textKey, Callback<> onDone) {
    SetDimmed(true);
    ChangeBlackPanelSordingOrder(true);
    ShowMessage(textKey, ui::RectOf(*_downSideRect).WorldCenter(), onDone);
}

void TutorialUI::ShowDailyPopup(const std::string& textKey, Callback<> onDone) {
    ShowMessage(textKey, kCentre, onDone ? onDone : Bind(this, &TutorialUI::HidePopUp));
}

void TutorialUI::ShowEventPopup(ETutorialEvent, const std::string& textKey, Callback<> onDone) {
    ShowMessageAt(textKey, kEventMessage, std::move(onDone));
}

Task<> TutorialUI::ShowEnterCodeInviteScreen(Callback<> onClose) {
    const auto screen = co_await Screens().ShowAsync(IEnterCodeInviteScreen::ScreenName);
    if (const auto invite = screen.As<IEnterCodeInviteScreen>()) invite->init(onClose);
}

void TutorialUI::PutCellMask(ICellController& cell) {
    auto* mask = Pools().GetObject<CellMask>(CellMask::kPoolName);
    if (!mask) return;
    mask->GetNode().SetPosition(cell.Position());
    mask->SetData(cell, Bind(this, [](ICellController* tapped) { tapped->OnClick(); }));
    _maskList.emplace_back(mask->GetNode());
}

void TutorialUI::DisableAllMask() {
    SetDimmed(false);
    for (const Ref<Node>& mask : std::exchange(_maskList, {})) mask->SetActive(false);
}

void TutorialUI::OnShieldClick(const ui::PointerEvent& event) {
    const Collider* hit = Collider::TopmostAt(Camera::MainWorldToScreen().Inverse().Apply(event.position));
    if (auto* mask = hit ? hit->GetNode().Get<CellMask>() : nullptr) mask->OnPointerClick(event);
}

void TutorialUI::SetInputLockState(bool isLocked) {
    switch (Service<IVantoGameManager>().GameState()) {
        case EGameState::GamePlay: return ChangeLock<IGameHUD>(isLocked);
        case EGameState::Home: return ChangeLock<IMainMenuManagement>(isLocked);
        default: return Log::Warning("whaaat !! wrong input state");
    }
}

void TutorialUI::LockBackButton() { SetBackButtonLock(true); }

void TutorialUI::UnLockBackButton() { SetBackButtonLock(false); }

}  // namespace yumbo
