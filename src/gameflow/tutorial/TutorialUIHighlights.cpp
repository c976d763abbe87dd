// Raising parts of the display and of the home page above the dimming, and pointing at them. Widgets of the home page
// are raised where they stand, by a layer of their own.
#include <array>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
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
constexpr const char* kDailyWidget = "DailyBonus";
constexpr const char* kRays = "Rays";

// Directions of an arrow, in degrees.
constexpr float kRight = 0;
constexpr float kUp = 90;
constexpr float kDown = -90;
// Of the way from a widget's corner or side to its centre, where the arrow's tip stands: the widget's marker, and the
// points farther inside it that an arrow short of room takes.
constexpr float kMarkerInset = 0.15f;
constexpr float kDeepInset = 0.45f;
// The turn that each pointed widget asks for.
constexpr float kEventTurn = 45;
constexpr float kDailyTurn = -45;

MainCanvasManagement& MainCanvas(const Node& overlay) { return *overlay.GetInParent<MainCanvasManagement>(); }

Node* HomeWidget(const Node& overlay, std::string_view name) { return MainCanvas(overlay).GetNode().FindDeep(name); }

Node* ChestWidget(const Node& overlay, ETutorialChest chest) {
    return HomeWidget(overlay, chest == ETutorialChest::Star ? MenuSlots::kStarChest : MenuSlots::kLevelChest);
}

float ChestTurn(ETutorialChest chest) { return chest == ETutorialChest::Star ? 45.f : 135.f; }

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

void Point(Node& arrow, Vec2 tip, float direction, float scale = 1) {
    arrow.SetActive(true);
    ui::UpdateLayout(arrow);
    arrow.SetPosition(tip);
    arrow.SetLocalRotation(direction);
    arrow.SetLocalScale(scale);
}

// An arrow at a widget of the home page stands aslant, turned 45 degrees off the level. The first of these directions
// is the one that the widget's kind asks for where there is room for it; the others are its mirror images.
std::array<float, 4> DirectionsFrom(float first) { return {first, 180 - first, -first, first - 180}; }

// The arrow shrinks as far as this to find room between crowded buttons before it covers any of them.
constexpr std::array kArrowScales{1.0f, 0.85f, 0.7f, 0.55f, 0.45f, 0.35f};
// Where the buttons around crowd a widget so that no arrow fits at it even so, the arrow's tip stands back from it this
// far, in world units, on the way that the arrow comes in.
constexpr std::array kArrowReaches{0.0f, 0.15f, 0.3f, 0.45f, 0.6f};

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

// What an arrow that takes that much of the world would cover of the rectangles, or lie outside the screen.
float Covered(const Rect& arrow, const std::vector<Rect>& rects, const Rect& screen) {
    float covered = Area(arrow) - Area(arrow.Intersection(screen));
    for (const Rect& rect : rects) covered += Area(arrow.Intersection(rect));
    return covered;
}

// A button with the pictures that stand out of it, as a chest does out of its widget, but not the rays that shine
// behind one.
Rect WithItsPictures(Node& button) {
    Rect rect = ui::RectOf(button).WorldRect();
    for (ui::Image* image : button.GetAllInChildren<ui::Image>(false)) {
        Node& node = image->GetNode();
        bool isRays = false;
        for (const Node* at = &node; at != &button && !isRays; at = at->Parent()) isRays = at->Name() == kRays;
        if (!isRays) rect = rect.Joined(ui::RectOf(node).WorldRect());
    }
    return rect;
}

// Where on a widget an arrow heading that way may have its tip, best first: the widget's marker, at the corner
// that the arrow comes in at, then at the middles of the two sides that meet there, each a little inside the widget;
// then the same points farther inside, where the arrow lies mostly on the widget itself.
std::array<Vec2, 6> MarkersOn(const Rect& widget, Vec2 heading) {
    const Vec2 centre = widget.Center();
    const Vec2 corner{heading.x > 0 ? widget.min.x : widget.max.x, heading.y > 0 ? widget.min.y : widget.max.y};
    std::array<Vec2, 6> markers{};
    size_t at = 0;
    for (const float inset : {kMarkerInset, kDeepInset}) {
        for (const Vec2& edge : {corner, Vec2{corner.x, centre.y}, Vec2{centre.x, corner.y}})
            markers.at(at++) = edge + (centre - edge) * inset;
    }
    return markers;
}

}  // namespace

// Every button and every text of the home page, those of its header and its tab bar among them, where the overlay has
// raised them too, but not the page's backdrop, which takes the taps that fall between them, nor the overlay's own
// message and arrows. The buttons under `except` are left out, but not its texts.
std::vector<Rect> TutorialUI::HomeSights(const Node* except) const {
    Node& canvas = MainCanvas(GetNode()).GetNode();
    const Rect screen = ui::RectOf(canvas).WorldRect();
    const auto isLeftOut = [&](const Node& node, const Node* except) {
        return !node.ActiveInHierarchy() || (except && node.IsChildOf(*except)) ||
               node.IsChildOf(_tutorialMessage->GetNode()) || node.IsChildOf(*_horizontalArrow) ||
               node.IsChildOf(*_verticalArrow) || node.IsChildOf(*_shield);
    };
    std::vector<Rect> sights;
    for (ui::Control* control : canvas.GetAllInChildren<ui::Control>(false)) {
        Node& node = control->GetNode();
        const Rect rect = WithItsPictures(node);
        if (!isLeftOut(node, except) && Area(rect) < Area(screen) / 2) sights.push_back(rect);
    }
    for (ui::Label* label : canvas.GetAllInChildren<ui::Label>(false)) {
        if (!label->Text().empty() && !isLeftOut(label->GetNode(), nullptr))
            sights.push_back(ui::RectOf(label->GetNode()).WorldRect());
    }
    return sights;
}

// Standing at the widget before standing back from it, larger before smaller, and of the directions and the markers in
// their order, the arrow takes the first spot that covers nothing else of the home page; where none does, the one that
// covers least.
TutorialUI::ArrowSpot TutorialUI::SpotAt(Node& arrow, const Node& widget, float direction) const {
    const Rect around = ui::RectOf(const_cast<Node&>(widget)).WorldRect();
    const std::vector<Rect> sights = HomeSights(&widget);
    const Rect screen = ui::RectOf(MainCanvas(GetNode()).GetNode()).WorldRect();
    ArrowSpot best{};
    float least = std::numeric_limits<float>::max();
    for (const float reach : kArrowReaches) {
        for (const float scale : kArrowScales) {
            for (const float turn : DirectionsFrom(direction)) {
                const Vec2 heading = Rotated({1, 0}, turn);
                for (const Vec2& marker : MarkersOn(around, heading)) {
                    const ArrowSpot spot{marker - heading * reach, turn, scale};
                    const float covered = Covered(ArrowArea(arrow, spot.tip, turn, scale), sights, screen);
                    if (covered <= 0) return spot;
                    if (covered < least) {
                        least = covered;
                        best = spot;
                    }
                }
            }
        }
    }
    return best;
}

void TutorialUI::MarkPopup() {
    _isMarkingPopup = true;
    Point(*_horizontalArrow, _tutorialMessage->ButtonArrowPosition(), kRight);
}

void TutorialUI::MarkGoalPanel() { Point(*_verticalArrow, Service<IGameHUD>().GoalPanelArrowPoint(), kUp); }

void TutorialUI::MarkPowerUp(EPowerUpType type) {
    Point(*_verticalArrow, Service<IGameHUD>().GetPowerUpArrowPosition(type), kDown);
}

void TutorialUI::PointAtWidget(Node& arrow, const Node& widget, float direction) {
    const ArrowSpot spot = SpotAt(arrow, widget, direction);
    Point(arrow, spot.tip, spot.direction, spot.scale);
}

void TutorialUI::MarkChest(ETutorialChest chest) {
    if (Node* widget = ChestWidget(GetNode(), chest)) PointAtWidget(*_horizontalArrow, *widget, ChestTurn(chest));
}

void TutorialUI::MarkEvent(ETutorialEvent event) {
    if (Node* widget = EventWidget(GetNode(), event)) PointAtWidget(*_horizontalArrow, *widget, kEventTurn);
}

std::optional<Rect> TutorialUI::ArrowOf(const GuideStep& step) const {
    const auto hud = CServiceLocator::Resolve<IGameHUD>();
    switch (step.indicator) {
        case EIndicatorState::MarkGoalPanel:
            if (hud) return ArrowArea(*_verticalArrow, hud->GoalPanelArrowPoint(), kUp, 1);
            return std::nullopt;
        case EIndicatorState::MarkPowerUp:
            if (hud) {
                const Vec2 tip = hud->GetPowerUpArrowPosition(static_cast<EPowerUpType>(step.target));
                return ArrowArea(*_verticalArrow, tip, kDown, 1);
            }
            return std::nullopt;
        case EIndicatorState::MarkChest:
            if (const auto chest = static_cast<ETutorialChest>(step.target);
                Node* widget = ChestWidget(GetNode(), chest)) {
                const ArrowSpot spot = SpotAt(*_horizontalArrow, *widget, ChestTurn(chest));
                return ArrowArea(*_horizontalArrow, spot.tip, spot.direction, spot.scale);
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

bool TutorialUI::IsOnTheHomePage() const {
    return Service<IVantoGameManager>().GameState() == EGameState::Home && !Screens().IsAnyScreenOpen();
}

float TutorialUI::HomeCaptionSize() const {
    Node* chest = ChestWidget(GetNode(), ETutorialChest::Level);
    if (!chest) return 0;
    for (ui::Label* label : chest->GetAllInChildren<ui::Label>(false)) {
        if (!label->Text().empty()) return label->Typeset().FittedSize() * label->GetNode().WorldScale().y;
    }
    return 0;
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
    if (Node* daily = HomeWidget(GetNode(), kDailyWidget)) PointAtWidget(*_verticalArrow, *daily, kDailyTurn);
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
