// What the tutorial's message leaves in sight, and where it stands for that: see MessagePlacement.h. The messages of
// one tutorial are its guide, which keeps one form of the mascot throughout.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "board/api/ICellController.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IObjective.h"
#include "board/item/Item.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/tutorial/CellMask.h"
#include "gameflow/tutorial/MessagePanel.h"
#include "gameflow/tutorial/PointerArea.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {
namespace {
// Of the screen's height, kept free along its edges.
constexpr float kEdgeMargin = 0.01f;
// Over a popup, in the layout's units: between the message and the popup's ribbon and close button, and its sides.
constexpr float kPopupClearance = 40;
constexpr float kPopupInset = 12;
// The daily bonus's button, with its caption, as the home page names it.
constexpr const char* kDailyButton = "DailyBonus";

// The frame of the popup in front, if the screen in front is one.
Node* PopupInFront(Node& screens) {
    for (int index = static_cast<int>(screens.ChildCount()) - 1; index >= 0; --index) {
        Node& screen = screens.Child(index);
        if (!screen.ActiveSelf()) continue;
        Node* frame = screen.FindDeep("Popup");
        return frame && frame->ActiveInHierarchy() ? frame : nullptr;
    }
    return nullptr;
}

// Over a popup the message stays inside it, and well clear of its ribbon and its close button, which would read as
// the message's own otherwise.
void KeepToThePopup(Node& screens, MessageSight& sight) {
    Node* frame = PopupInFront(screens);
    if (!frame) return;
    const float unit = screens.WorldScale().y;
    sight.within = ui::RectOf(*frame).WorldRect().Grown(-kPopupInset * unit);
    for (const char* name : {"Ribbon", "Close"}) {
        if (Node* node = frame->FindDeep(name); node && node->ActiveInHierarchy())
            sight.keepClear.push_back(ui::RectOf(*node).WorldRect().Grown(kPopupClearance * unit));
    }
}

// The buttons of the screen that a stage explains, its close button among them, and its headings and texts; where it
// can, the pictures around them too. What a button holds is the button's.
void AddWhatScreensShow(MessageSight& sight) {
    Node& screens = Screens().ScreenCanvasRect();
    KeepToThePopup(screens, sight);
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

// The items of the level's open goals, in the cells that hold them, the goal with the fewest left first: two cupcakes
// still to find matter more to the player than forty-five cubes.
std::vector<std::vector<Rect>> GoalItems() {
    const auto level = CServiceLocator::Resolve<ILevelManager>();
    const auto grid = CServiceLocator::Resolve<IGridManager>();
    if (!level || !grid) return {};
    std::vector<const IObjective*> goals = level->GetObjectives();
    std::erase_if(goals, [](const IObjective* goal) { return goal->RemainCount() <= 0; });
    std::ranges::stable_sort(goals, {}, &IObjective::RemainCount);
    std::vector<std::vector<Rect>> items;
    for (const IObjective* goal : goals) {
        const ItemData key = goal->GetItem();
        const auto fits = [key](const Item* item) { return item && key.Matches(item->Type(), item->SubType()); };
        std::vector<Rect>& cells = items.emplace_back();
        for (const GridIndex at : PLAY_CELLS) {
            const ICellController& cell = grid->GetCell(at);
            if (fits(cell.InsideItem()) || fits(cell.FillItem()) || fits(cell.TransparentItem()) ||
                fits(cell.LockItem()))
                cells.push_back(Rect::Around(cell.Position(), CellMask::kItemSize));
        }
    }
    return items;
}

LanguageType Language() {
    const auto localize = CServiceLocator::Resolve<ILocalizeDetect>();
    return localize ? localize->CurrentLanguage() : LanguageType::English;
}

}  // namespace

// A pointer's motion does not change while it lives, wherever it is put and however it is turned.
const Rect& TutorialUI::SweptIn(Node& pointer) const {
    std::erase_if(_sweeps, [](const auto& sweep) { return sweep.first.IsGone(); });
    const ObjectId id = pointer.InstanceId();
    const auto known = std::ranges::find(_sweeps, id, &std::pair<ObjectId, Rect>::first);
    if (known != _sweeps.end()) return known->second;
    return _sweeps.emplace_back(id, SweptArea(pointer)).second;
}

Rect TutorialUI::PointerArea(Node& pointer) const { return ui::BoundsOf(SweptIn(pointer), pointer.WorldTransform()); }

Rect TutorialUI::ArrowArea(Node& arrow, Vec2 tip, float direction, float scale) const {
    const Node& parent = *arrow.Parent();
    const Affine placed = parent.WorldTransform() * Affine::From(parent.ToLocal(tip), direction, Vec2{scale});
    return ui::BoundsOf(SweptIn(arrow), placed);
}

// The board's cells and the bars around it are dimmed but for what the stage raises, so the message covers some of
// them before it covers what the stage needs; but the moves, the goals and the score are read all through a level. On
// the home page, every button and text stays in sight.
MessageSight TutorialUI::InSight() const {
    MessageSight sight;
    std::vector<Rect>& rects = sight.keepClear;
    if (Service<IVantoGameManager>().GameState() == EGameState::GamePlay) {
        rects = Service<IGameHUD>().ReadingRects();
        sight.ratherCover = Service<IGameHUD>().BarRects();
        AddBoard(sight.ratherCover);
        sight.goalItems = GoalItems();
    } else if (IsOnTheHomePage()) {
        rects = HomeSights(nullptr);
    }
    for (const Ref<Node>& mask : _maskList) rects.push_back(Rect::Around(mask->Position(), CellMask::kSize));
    // The pointers, over the whole of their motion: a bobbing arrow runs across no word.
    if (Node* hand = Node::FindWithTag(kHandTag); hand && hand->ActiveInHierarchy())
        rects.push_back(PointerArea(*hand));
    for (const Ref<Node>& arrow : {_verticalArrow, _horizontalArrow}) {
        if (arrow->ActiveSelf() && !(arrow == _horizontalArrow && _isMarkingPopup))
            rects.push_back(PointerArea(*arrow));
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
// a popup does, and a new language changes the message's size and its guide's form.
void TutorialUI::LateUpdate() {
    if (!_tutorialMessage->GetNode().ActiveSelf()) return;
    MessageSight inSight = InSight();
    if (inSight != _inSight || _tutorialMessage->Size() != _placedSize || Language() != _placedLanguage)
        PlaceMessage(std::move(inSight));
}

Rect TutorialUI::Room() const {
    Rect room = ui::RectOf(*_tutorialMessage->GetNode().Parent()).WorldRect();
    const float margin = room.Height() * kEdgeMargin;
    room = room.Grown(-margin);
    room.max.y -= Screens().TopSideSafeAreaOffset() / Camera::MainWorldToScreen().y.y;
    return _inSight.within ? room.Intersection(*_inSight.within) : room;
}

// Over a popup, whose own words shrink with it where the screen is small, the message shrinks as far as it must to stay
// inside it.
std::vector<MessageForm> TutorialUI::Forms(const Rect& room) {
    std::vector<MessageForm> forms;
    for (const EMascot mascot : Mascots()) {
        _tutorialMessage->SetMascot(mascot);
        const Vec2 size = _tutorialMessage->Size();
        // The narrow bubble is a last resort, and no resort at all where its lines would break a word apart.
        if (mascot == EMascot::Narrow && _tutorialMessage->SplitsWord()) break;
        float smallest = SmallestScale();
        if (_inSight.within) smallest = std::min(smallest, room.Width() / size.x);
        forms.push_back({size, smallest, _tutorialMessage->TextShare()});
    }
    return forms;
}

void TutorialUI::BeginGuide(std::vector<GuideStep> steps) {
    _guide = std::move(steps);
    _guideForms.clear();
    _guideFirstText.clear();
}

// On the home page the buttons stand in columns along the sides, and a narrow bubble between them keeps its text large.
// Over a level the message takes the rows above or below the board, across the screen's width, where a narrow bubble
// would only cover more of them.
std::span<const EMascot> TutorialUI::Mascots() const {
    return IsOnTheHomePage() ? std::span(kMascots) : std::span(kMascots).first(kMascots.size() - 1);
}

// A message that no tutorial announced is a guide of its own.
int TutorialUI::GuideForm(const Rect& room) {
    const std::string shown = _tutorialMessage->TextKey();
    const bool withButton = _tutorialMessage->HasButton();
    if (std::ranges::none_of(_guide, [&](const GuideStep& step) { return step.textKey == shown; }))
        BeginGuide({{shown, withButton}});
    if (_guideFirstText.empty()) _guideFirstText = shown;
    const LanguageType language = Language();
    if (const auto known = _guideForms.find(language); known != _guideForms.end() && shown != _guideFirstText)
        return known->second;

    // Another step's hand and cells are not known yet; those of this one stand in for them.
    int needed = 0;
    for (const GuideStep& step : _guide) {
        MessageSight sight = _inSight;
        const bool isShown = step.textKey == shown;
        if (const auto arrow = isShown ? std::nullopt : ArrowOf(step)) sight.keepClear.push_back(*arrow);
        _tutorialMessage->Preview(step.textKey, isShown ? withButton : step.withButton);
        needed = std::max(needed, yumbo::PlaceMessage(Forms(room), _wantedPlace, room, sight).form);
    }
    _tutorialMessage->Preview(shown, withButton);
    return _guideForms[language] = needed;
}

void TutorialUI::PlaceMessage(MessageSight inSight) {
    _inSight = std::move(inSight);
    const Rect room = Room();
    const std::vector<MessageForm> forms = Forms(room);
    // A guide that took the home page's narrow bubble takes the narrowest form that a popup over the page offers.
    const int first = std::min(GuideForm(room), static_cast<int>(forms.size()) - 1);
    MessagePlace place =
        yumbo::PlaceMessage(std::span(forms).subspan(static_cast<size_t>(first)), _wantedPlace, room, _inSight);
    place.form += first;
    // A message more crowded than its guide foresaw keeps the smaller mascot for the rest of the guide.
    _guideForms[Language()] = place.form;
    _tutorialMessage->SetMascot(Mascots()[static_cast<size_t>(place.form)]);
    _placedSize = _tutorialMessage->Size();
    _placedLanguage = Language();
    _tutorialMessage->Place(place.centre, place.scale);
    if (_isMarkingPopup) MarkPopup();
}

// The message's text stays as large as the texts that it is read among: the goals' counts over the board, the chests'
// captions on the home page.
float TutorialUI::SmallestScale() {
    const auto hud = CServiceLocator::Resolve<IGameHUD>();
    const float text = _tutorialMessage->TextSize();
    const float least = IsOnTheHomePage() ? HomeCaptionSize() : hud ? hud->GoalCountTextSize() : 0;
    return text > 0 && least > 0 ? least / text : 1;
}

}  // namespace yumbo
