/*
 * Scrolls sideways between the main menu's pages and brings the view to rest on one of them. A
 * tab, the end of a drag or a resting wheel sets a target position, which Update eases towards and
 * then drops. A new drag or sideways wheel turn clears the target, so the player's hand wins over
 * a running move. The methods from InitializePotentialDrag down take gestures from a caller and
 * drive the scroll view along with this class.
 */
#include "menu/frame/MainMenuContent.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "menu/frame/MainScrollUpdater.h"
#include "menu/frame/MenuSlot.h"

namespace yumbo {
namespace {

constexpr int kHomePage = static_cast<int>(EMainMenuPanelTypes::Home);
constexpr float kEasingRate = 10;
constexpr float kArrived = 0.001f;
// Reference units in the gesture's last frame.
constexpr float kFlick = 18.5f;
constexpr double kWheelRestSeconds = 0.2;

float PositionOf(int page) { return static_cast<float>(page) * MainMenuContent::SCROLL_NORMAL_MULTI; }

}  // namespace

int MainMenuContent::GetTabIndex(float normalPos) {
    // The shift before the cast sets where one page's share ends and the next begins. The clamp
    // keeps positions beyond either end on the first or last page.
    return std::clamp(static_cast<int>((normalPos + TAB_MIDDLE_NORMAL_VALUE) / SCROLL_NORMAL_MULTI), 0, TAB_COUNT - 1);
}

float MainMenuContent::GetSuitablePosition(float normalPos) { return PositionOf(GetTabIndex(normalPos)); }

bool MainMenuContent::CanUpdateShopScroll(const ui::PointerEvent& event) {
    // A tie, such as no movement at all, counts as sideways.
    return std::abs(event.delta.y) > std::abs(event.delta.x);
}

void MainMenuContent::Awake() {
    _scroll = GetNode().Require<ui::ScrollView>();
    CServiceLocator::Register<IMainMenuScroll>(this);
}

void MainMenuContent::Initialization(const IUIManagement& uiManagement, float offsetMulti) {
    SetNormalPosition(PositionOf(kHomePage));
    ui::RectOf(GetNode()).SetMargins({.top = uiManagement.TopSideSafeAreaOffset() * offsetMulti});
    for (const Ref<Node>& page : {_home, _shop, _team, _leaderboard, _lives}) {
        InitializeSlot(*page);
        for (auto* list : page->GetAllInChildren<ui::ScrollView>()) {
            if (list->Vertical()) list->GetNode().GetOrAdd<MainScrollUpdater>();
        }
    }
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuContent::ResetScroll));
    // A tab may be tapped while a level is starting, and the tutorials after it lead only through the home page.
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, [this] {
                               // During a move its target counts, not the page the view is
                               // passing.
                               if (GetTabIndex(_targetNormalizePosition.value_or(NormalPosition())) != kHomePage)
                                   ResetScroll();
                           }));
}

void MainMenuContent::Update() {
    if (_wheelRestsAt && Time::Now() >= *_wheelRestsAt) SettleNear(NormalPosition());
    if (!_targetNormalizePosition) return;
    const float target = *_targetNormalizePosition;
    // Covers a share of the remaining way: a sixth at 60 frames a second, and all of it once a
    // frame takes a tenth of a second. Such steps only creep up on the target, hence the snap
    // within kArrived.
    const float position = Mix(NormalPosition(), target, Clamp01(kEasingRate * Time::Delta()));
    const bool arrived = Approximation(position, target, kArrived);
    SetNormalPosition(arrived ? target : position);
    if (arrived) _targetNormalizePosition.reset();
}

void MainMenuContent::MoveToContent(int contentIndex) {
    _wheelRestsAt.reset();
    _targetNormalizePosition = PositionOf(contentIndex);
    OnMoveToContentCalled(contentIndex);
}

void MainMenuContent::ResetScroll() {
    _normalStartPos = PositionOf(kHomePage);
    SetNormalPosition(_normalStartPos);
    // The view is already there; this cancels a pending wheel rest and reports the page.
    MoveToContent(kHomePage);
}

void MainMenuContent::SettleNear(float position) {
    _wheelRestsAt.reset();
    _targetNormalizePosition = GetSuitablePosition(position);
    OnDragEnd(GetTabIndex(position));
}

void MainMenuContent::OnInitializePotentialDrag(const ui::PointerEvent& event) {
    _scroll->SetHorizontal(!CanUpdateShopScroll(event));
}

void MainMenuContent::OnBeginDrag(const ui::PointerEvent& event) {
    // Finishes a running move at once, so that the drag, and a flick counted from its start, begin
    // at a page. An empty target compares below 0 and so is not read.
    if (_targetNormalizePosition > 0.0f) SetNormalPosition(*_targetNormalizePosition);
    _targetNormalizePosition.reset();
    _wheelRestsAt.reset();
    _normalStartPos = NormalPosition();
    _scroll->SetHorizontal(!CanUpdateShopScroll(event));
    OnScrollBegin();
}

bool MainMenuContent::IsFlick(const ui::PointerEvent& event) const {
    const float sideways = std::abs(event.delta.x);
    // The scale factor turns kFlick into screen pixels: at a factor of 2 a flick needs more than
    // 37.
    return sideways > kFlick * GetNode().GetInParent<ui::Canvas>()->ScaleFactor() && sideways > std::abs(event.delta.y);
}

void MainMenuContent::OnEndDrag(const ui::PointerEvent& event) {
    // The pages run in the direction of reading, so a flick towards where reading begins goes to the next one.
    const float forwards = ui::IsMirrored(GetNode()) ? event.delta.x : -event.delta.x;
    // A flick counts from where the drag began, so it turns one page however far the drag went.
    // Beyond the last page, SettleNear clamps it back.
    SettleNear(IsFlick(event) ? _normalStartPos + std::copysign(SCROLL_NORMAL_MULTI, forwards) : NormalPosition());
}

void MainMenuContent::OnScroll(const ui::PointerEvent& event) {
    if (event.wheel.x == 0) return;
    _targetNormalizePosition.reset();
    // Each turn puts the rest off again, so the page settles 0.2 seconds after the last one.
    _wheelRestsAt = Time::Now() + kWheelRestSeconds;
}

void MainMenuContent::InitializePotentialDrag(const ui::PointerEvent& event) {
    _scroll->OnInitializePotentialDrag(event);
    OnInitializePotentialDrag(event);
}

void MainMenuContent::BeginDrag(const ui::PointerEvent& event) {
    _scroll->SetHorizontal(!CanUpdateShopScroll(event));
    // The axis chosen here holds for the gesture: UpdateDrag and UpdateOnEndDrag ignore one that
    // began vertically.
    if (_scroll->Horizontal()) {
        OnBeginDrag(event);
        _scroll->OnBeginDrag(event);
    }
    OnScrollBegin();
}

void MainMenuContent::UpdateDrag(const ui::PointerEvent& event) {
    if (_scroll->Horizontal()) _scroll->OnDrag(event);
}

void MainMenuContent::UpdateOnEndDrag(const ui::PointerEvent& event) {
    if (!_scroll->Horizontal()) return;
    OnEndDrag(event);
    _scroll->OnEndDrag(event);
}

void MainMenuContent::UpdateOnScroll(const ui::PointerEvent& event) {
    // The wheel goes by the axis that the last gesture left.
    if (_scroll->Horizontal()) {
        OnScroll(event);
        _scroll->OnScroll(event);
    }
    OnScrollBegin();
}

}  // namespace yumbo
