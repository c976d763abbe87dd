// Raising parts of the display and of the home page above the dimming, and pointing at them. Widgets of the home page
// are raised where they stand, by a layer of their own.
#include <array>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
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
constexpr const char* kDailyWidget = "DailyBonus";

// Directions of an arrow, in degrees.
constexpr float kRight = 0;
constexpr float kLeft = 180;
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

// Where an arrow may stand to point at a widget of the home page, best first: level with it on the side of the
// middle of the screen, straight below and above it, and aslant from below and above on the middle's side.
std::array<float, 5> DirectionsAt(Vec2 centre) {
    const bool onTheRight = centre.x > 0;
    return {onTheRight ? kRight : kLeft, kUp, kDown, onTheRight ? 45.f : 135.f, onTheRight ? -45.f : -135.f};
}

// How much of the texts an arrow with its tip there would lie on, or of the room outside the screen: the share of
// the points along its shaft that fall within reach of one. The shaft is about half as wide as the arrow is long.
float TextsUnder(Vec2 tip, float direction, float length, const std::vector<Rect>& texts, const Rect& screen) {
    constexpr int kSteps = 9;
    const Vec2 back = Rotated({length, 0}, direction);
    const float reach = length / 4;
    float cost = 0;
    for (int step = 0; step < kSteps; ++step) {
        const Vec2 point = tip - back * (static_cast<float>(step) / (kSteps - 1));
        if (!screen.Contains(point)) ++cost;
        for (const Rect& text : texts) {
            if (text.Grown(reach).Contains(point)) ++cost;
        }
    }
    return cost / kSteps;
}

// The texts that the main canvas shows and an arrow must keep clear of: those of the home page and its bars, and the
// pointed widget's own, wherever the overlay has raised it. The overlay's message makes way for the arrow itself.
std::vector<Rect> TextsAround(const Node& overlay, const Node& widget) {
    std::vector<Rect> texts;
    for (ui::Label* label : MainCanvas(overlay).GetNode().GetAllInChildren<ui::Label>(false)) {
        Node& node = label->GetNode();
        if (label->Text().empty() || (node.IsChildOf(overlay) && !node.IsChildOf(widget))) continue;
        texts.push_back(ui::RectOf(node).WorldRect());
    }
    return texts;
}

struct ArrowSpot {
    Vec2 tip;
    float direction;
};

// The spot that lies on the least text, the earlier of equals. Play's number, the chests' counts and the captions of
// the widgets around stay readable while the arrow points. `length` is the arrow's, in the world.
ArrowSpot SpotAt(const Node& overlay, const Node& widget, float length) {
    const Vec2 centre = ui::RectOf(const_cast<Node&>(widget)).WorldCenter();
    const std::vector<Rect> texts = TextsAround(overlay, widget);
    const Rect screen = ui::RectOf(MainCanvas(overlay).GetNode()).WorldRect();
    float best = std::numeric_limits<float>::max();
    ArrowSpot spot{};
    for (const float direction : DirectionsAt(centre)) {
        const Vec2 tip = centre - Rotated({kWidgetReach, 0}, direction);
        if (const float cost = TextsUnder(tip, direction, length, texts, screen); cost < best) {
            best = cost;
            spot = {tip, direction};
        }
    }
    return spot;
}

}  // namespace

void TutorialUI::MarkPopup() {
    _isMarkingPopup = true;
    Point(*_horizontalArrow, _tutorialMessage->ButtonArrowPosition(), kRight);
}

void TutorialUI::MarkGoalPanel() { Point(*_verticalArrow, Service<IGameHUD>().GoalPanelArrowPoint(), kUp); }

void TutorialUI::MarkPowerUp(EPowerUpType type) {
    Point(*_verticalArrow, Service<IGameHUD>().GetPowerUpArrowPosition(type), kDown);
}

void TutorialUI::PointAtWidget(Node& arrow, const Node& widget) {
    const auto [tip, direction] = SpotAt(GetNode(), widget, kArrowLength);
    Point(arrow, tip, direction);
}

void TutorialUI::MarkChest(ETutorialChest chest) {
    if (Node* widget = ChestWidget(GetNode(), chest)) PointAtWidget(*_horizontalArrow, *widget);
}

void TutorialUI::MarkEvent(ETutorialEvent event) {
    if (Node* widget = EventWidget(GetNode(), event)) PointAtWidget(*_horizontalArrow, *widget);
}

std::optional<Rect> TutorialUI::ArrowOf(const GuideStep& step) const {
    const auto hud = CServiceLocator::Resolve<IGameHUD>();
    switch (step.indicator) {
        case EIndicatorState::MarkGoalPanel:
            if (hud) return ArrowArea(*_verticalArrow, hud->GoalPanelArrowPoint(), kUp);
            return std::nullopt;
        case EIndicatorState::MarkPowerUp:
            if (hud) {
                const Vec2 tip = hud->GetPowerUpArrowPosition(static_cast<EPowerUpType>(step.target));
                return ArrowArea(*_verticalArrow, tip, kDown);
            }
            return std::nullopt;
        case EIndicatorState::MarkChest:
            if (Node* widget = ChestWidget(GetNode(), static_cast<ETutorialChest>(step.target))) {
                const auto [tip, direction] = SpotAt(GetNode(), *widget, kArrowLength);
                return ArrowArea(*_horizontalArrow, tip, direction);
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
    if (Node* daily = HomeWidget(GetNode(), kDailyWidget)) PointAtWidget(*_verticalArrow, *daily);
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
