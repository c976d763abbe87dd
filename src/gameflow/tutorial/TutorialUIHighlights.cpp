// Raising parts of the display and of the home page above the dimming, and pointing at them. Widgets of the home page
// are raised where they stand, by a layer of their own.
#include "engine/ui/Canvas.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/MainCanvasManagement.h"
#include "gameflow/tutorial/MessagePanel.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "market/api/IChestManager.h"
#include "menu/api/IMainMenuHome.h"
#include "menu/api/MenuSlots.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

constexpr SortKey kRaisedWidget{SortingLayer::Raised, 1050};
constexpr SortKey kRaisedStars{SortingLayer::Raised, 1060};
constexpr const char* kKittyBankWidget = "KittyBank";
constexpr const char* kHomePlay = "Play";

// Directions of an arrow, in degrees.
constexpr float kRight = 0;
constexpr float kUp = 90;
constexpr float kDown = -90;
// How far from a widget's centre the arrow's tip stays, in world units.
constexpr float kWidgetReach = 0.65f;

MainCanvasManagement& MainCanvas(const Node& overlay) { return *overlay.GetInParent<MainCanvasManagement>(); }

Node* HomeWidget(const Node& overlay, std::string_view name) { return MainCanvas(overlay).GetNode().FindDeep(name); }

Node* ChestWidget(const Node& overlay, ETutorialChest chest) {
    return HomeWidget(overlay, chest == ETutorialChest::Star ? MenuSlots::kStarChest : MenuSlots::kLevelChest);
}

Node* EventWidget(const Node& overlay, ETutorialEvent event) {
    return event == ETutorialEvent::KittyBank ? HomeWidget(overlay, kKittyBankWidget) : nullptr;
}

void Raise(Node* widget, bool takesTaps, SortKey sorting = kRaisedWidget) {
    if (!widget) return;
    auto& layer = widget->GetOrAdd<ui::CanvasLayer>();
    layer.SetSorting(sorting);
    layer.SetEnabled(true);
    if (!takesTaps) ui::RectOf(*widget).SetIgnoresPointer(true);
}

void Lower(Node* widget, bool takesTaps) {
    auto* layer = widget ? widget->Get<ui::CanvasLayer>() : nullptr;
    if (!layer) return;
    layer->SetEnabled(false);
    if (takesTaps) ui::RectOf(*widget).SetIgnoresPointer(false);
}

void Point(Node& arrow, Vec2 tip, float direction) {
    arrow.SetActive(true);
    ui::UpdateLayout(arrow);
    arrow.SetPosition(tip);
    arrow.SetLocalRotation(direction);
}

// From below, on the side where the middle of the screen is.
float DirectionAt(Vec2 centre) { return centre.x > 0 ? 45 : 135; }
Vec2 TipAt(Vec2 centre) { return centre - Rotated({kWidgetReach, 0}, DirectionAt(centre)); }

void PointAtWidget(Node& arrow, Vec2 centre) { Point(arrow, TipAt(centre), DirectionAt(centre)); }

}  // namespace

void TutorialUI::MarkPopup() {
    _isMarkingPopup = true;
    Point(*_horizontalArrow, _tutorialMessage->ButtonArrowPosition(), kRight);
}

void TutorialUI::MarkGoalPanel() { Point(*_verticalArrow, Service<IGameHUD>().GoalPanelArrowPoint(), kUp); }

void TutorialUI::MarkPowerUp(EPowerUpType type) {
    Point(*_verticalArrow, Service<IGameHUD>().GetPowerUpArrowPosition(type), kDown);
}

void TutorialUI::MarkChest(ETutorialChest chest) {
    if (Node* widget = ChestWidget(GetNode(), chest))
        PointAtWidget(*_horizontalArrow, ui::RectOf(*widget).WorldCenter());
}

void TutorialUI::MarkEvent(ETutorialEvent event) {
    if (Node* widget = EventWidget(GetNode(), event))
        PointAtWidget(*_horizontalArrow, ui::RectOf(*widget).WorldCenter());
}

std::optional<Rect> TutorialUI::ArrowOf(const GuideStep& step) const {
    const auto hud = CServiceLocator::Resolve<IGameHUD>();
    switch (step.indicator) {
        case EIndicatorState::MarkGoalPanel:
            if (hud) return ArrowRect(hud->GoalPanelArrowPoint(), kUp);
            return std::nullopt;
        case EIndicatorState::MarkPowerUp:
            if (hud) return ArrowRect(hud->GetPowerUpArrowPosition(static_cast<EPowerUpType>(step.target)), kDown);
            return std::nullopt;
        case EIndicatorState::MarkChest:
            if (Node* widget = ChestWidget(GetNode(), static_cast<ETutorialChest>(step.target))) {
                const Vec2 centre = ui::RectOf(*widget).WorldCenter();
                return ArrowRect(TipAt(centre), DirectionAt(centre));
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

void TutorialUI::AddHomeWidgets(std::vector<Rect>& rects) const {
    for (const ETutorialChest chest : {ETutorialChest::Level, ETutorialChest::Star}) {
        if (Node* widget = ChestWidget(GetNode(), chest); widget && widget->ActiveInHierarchy())
            rects.push_back(ui::RectOf(*widget).WorldRect());
    }
    if (Node* play = HomeWidget(GetNode(), kHomePlay); play && play->ActiveInHierarchy())
        rects.push_back(ui::RectOf(*play).WorldRect());
}

void TutorialUI::KeepInSight(Node* widget, bool isInSight) {
    std::erase_if(_raised, [widget](const Ref<Node>& raised) { return !raised || raised.Get() == widget; });
    if (widget && isInSight) _raised.emplace_back(*widget);
}

void TutorialUI::HighlightPowerUp(EPowerUpType type) { Service<IGameHUD>().BoldPowerUpPanel(type, GetNode()); }

// The hammer's tutorial goes on to a cell, so the overlay's dimming takes the place of the display's.
void TutorialUI::ReactivePowerUpPanel(EPowerUpType type) {
    DisableAllAssets();
    if (type != EPowerUpType::Hammer) return;
    Service<IGameHUD>().DisablePowerUpHilight();
    Tasks().DoNextFrame(Bind(&MainCanvas(GetNode()).BackgroundBlackPanel(), &BlackPanel::DisablePanel));
    SetDimmed(true);
}

void TutorialUI::ResetPowerUpPanel() {
    SetDimmed(false);
    _verticalArrow->SetActive(false);
}

// The display hands the goal panel to the foreground's black panel, which is not showing.
void TutorialUI::HighlightGoalPanel() {
    Service<IGameHUD>().BoldGoalPanel();
    Raise(&MainCanvas(GetNode()).ForegroundBlackPanel().GetNode(), false);
}

void TutorialUI::ResetGoalPanel() {
    ResetPowerUpPanel();
    Lower(&MainCanvas(GetNode()).ForegroundBlackPanel().GetNode(), true);
    Service<IGameHUD>().BackGoalPanelToNormal();
}

// A star chest that is still filling is only to be looked at.
void TutorialUI::BoldChest(ETutorialChest chest) {
    Node* widget = ChestWidget(GetNode(), chest);
    const bool isFilling = chest == ETutorialChest::Star &&
                           Service<IPlayerProfile>().TotalStars() < Service<IChestManager>().StarRewardLimit();
    Raise(widget, !isFilling);
    KeepInSight(widget, true);
    SetDimmed(true);
}

void TutorialUI::UnboldChest(ETutorialChest chest) {
    Lower(ChestWidget(GetNode(), chest), true);
    KeepInSight(ChestWidget(GetNode(), chest), false);
    SetDimmed(false);
}

void TutorialUI::BoldStars() { Raise(HomeWidget(GetNode(), MenuSlots::kStarFlight), false, kRaisedStars); }

void TutorialUI::UnboldStar() { Lower(HomeWidget(GetNode(), MenuSlots::kStarFlight), false); }

void TutorialUI::BoldDaily() {
    auto& home = Service<IMainMenuHome>();
    home.SetDailyParnet(&GetNode());
    _isDailyRaised = true;
    SetDimmed(true);
    PointAtWidget(*_verticalArrow, home.DailyPosition());
}

void TutorialUI::UnboldDaily() {
    Service<IMainMenuHome>().SetDailyParnet(nullptr);
    _isDailyRaised = false;
    ResetPowerUpPanel();
}

void TutorialUI::BoldEvent(ETutorialEvent event) {
    Raise(EventWidget(GetNode(), event), false);
    KeepInSight(EventWidget(GetNode(), event), true);
    SetDimmed(true);
}

void TutorialUI::UnboldEvent(ETutorialEvent event) {
    Lower(EventWidget(GetNode(), event), true);
    KeepInSight(EventWidget(GetNode(), event), false);
    SetDimmed(false);
}

}  // namespace yumbo
