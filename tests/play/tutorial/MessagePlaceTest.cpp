// Every tutorial that shows a message, followed as a player would, on screens of every shape that the gallery knows. At
// each message the language changes through all fifteen. Its text must be no smaller than the goals' counts, and the
// mascot and its bubble must leave in sight the moves, the goals and the score over the board, the arrows and the hand
// over the whole of their motion, the raised cells and the power-up slot that the stage shows, the chests and Play of
// the home page and the daily bonus that it points at, and the buttons, close button and texts of the popup that it
// explains. They may cover some of the board's cells, of the rest of the bars around it and of the popup's pictures
// only where the message cannot shrink further, and of the cells those that hide the fewest of the level's goal items,
// the scarcest goals first. Over a popup the message stays inside it, clear of its ribbon and its close button. The
// mascot steps aside before the text is drawn smaller, and keeps one form throughout a tutorial. Nothing is drawn.
#include "board/api/IGridManager.h"
#include "board/data/LevelText.h"
#include "drive/BoardView.h"
#include "drive/Gallery.h"
#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/api/TutorialSignals.h"
#include "gameflow/canvas/MainCanvasManagement.h"
#include "gameflow/hud/footer/GameplayFooterBar.h"
#include "gameflow/hud/footer/PowerUpBound.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"
#include "gameflow/hud/header/GoalPanel.h"
#include "gameflow/tutorial/CellMask.h"
#include "gameflow/tutorial/MessagePanel.h"
#include "gameflow/tutorial/MessagePlacement.h"
#include "gameflow/tutorial/PointerArea.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "look/Text.h"
#include "menu/api/MenuSlots.h"
#include "player/api/ILocalizeDetect.h"
#include "support/GameTest.h"
#include "support/SlowBuild.h"

namespace yumbo {
namespace {

struct Shape {
    const char* name;
    Vec2 size;
};

constexpr std::array kShapes{
    Shape{"Tall", {1080, 1920}},       Shape{"SmallTall", {540, 960}},   Shape{"Taller", {1080, 2340}},
    Shape{"Wide", {1440, 1920}},       Shape{"SmallWide", {720, 960}},   Shape{"SmallerWide", {675, 900}},
    Shape{"SmallestWide", {600, 800}}, Shape{"MiddleWide", {768, 1024}}, Shape{"Landscape", {1600, 900}}};

constexpr const char* kKittyBankWidget = "KittyBank";
// Where every live event runs, and the piggy bank's tutorial comes.
constexpr int kBusyLevel = 40;

constexpr const char* kEasyLevel = R"(
    goal red 2
    group ? blue green
    board
    r r g g b)";

// Tutorials that wait for these start on the home page after a win.
bool FollowsAWin(ETypeEvent trigger) {
    return trigger == ETypeEvent::OnStarTutorial || trigger == ETypeEvent::OnAllShowGroupsDone;
}

// The message gives up at most 15% of its size to fit its lines.
constexpr float kOwnFit = 0.84f;

// What a cell's item fills of it, in world units.
constexpr Vec2 kItemSize{0.5f, 0.5f};
// Over a popup, between the message and the popup's ribbon and close button, in the layout's units.
constexpr float kPopupClearance = 24;
// Of the places where a message could have been, apart along each axis, in world units.
constexpr float kPlaceStep = 0.05f;

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect covered = a.Intersection(b);
    return !covered.IsEmpty() && std::min(covered.Width(), covered.Height()) >= 1e-3f;
}

// The cells that hold a goal's items, as the driver sees the board, for each goal still open, the goal with the fewest
// left first.
std::vector<std::vector<Rect>> GoalItems() {
    std::optional<BoardView> board = BoardView::Capture();
    if (!board) return {};
    std::erase_if(board->goals, [](const GoalView& goal) { return goal.left <= 0; });
    std::ranges::stable_sort(board->goals, {}, &GoalView::left);
    std::vector<std::vector<Rect>> items;
    for (const GoalView& goal : board->goals) {
        const auto isGoal = [&goal](const std::optional<ItemData>& item) { return item && goal.item.Matches(*item); };
        std::vector<Rect>& cells = items.emplace_back();
        for (const CellView& cell : board->cells) {
            if (isGoal(cell.inside) || isGoal(cell.fill) || isGoal(cell.transparent) || isGoal(cell.lock))
                cells.push_back(Rect::Around(Service<IGridManager>().GetCell(cell.at).Position(), kItemSize));
        }
    }
    return items;
}

// For each goal, how many of its items the rectangle hides.
std::vector<int> Hidden(const Rect& message, const std::vector<std::vector<Rect>>& goals) {
    std::vector<int> hidden;
    for (const std::vector<Rect>& cells : goals)
        hidden.push_back(
            static_cast<int>(std::ranges::count_if(cells, [&](const Rect& cell) { return Overlaps(message, cell); })));
    return hidden;
}

// The centres of a message of that size that the room holds, a step apart.
std::vector<Vec2> PlacesIn(const Rect& room, Vec2 size) {
    std::vector<Vec2> places;
    for (float y = room.min.y + size.y / 2; y <= room.max.y - size.y / 2; y += kPlaceStep) {
        for (float x = room.min.x + size.x / 2; x <= room.max.x - size.x / 2; x += kPlaceStep) places.push_back({x, y});
    }
    return places;
}

struct InSight {
    std::string what;
    Rect rect;
    // A message that may shrink no further may cover some of it.
    bool isSpare = false;
};

class MessagePlaceTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // A slow build has the shapes share the levels out among them.
    static bool Takes(int levelIndex) {
        return !kSlowBuild || levelIndex % static_cast<int>(kShapes.size()) == GetParam();
    }

    static TutorialUI& Overlay() { return dynamic_cast<TutorialUI&>(Service<ITutorialUI>()); }

    static void AddNamed(std::vector<InSight>& rects, Node& under, const char* name) {
        if (Node* node = under.FindDeep(name); node && node->ActiveInHierarchy())
            rects.push_back({name, ui::RectOf(*node).WorldRect()});
    }

    template <class Bar>
    static void AddBar(std::vector<InSight>& rects, const Node& mainCanvas, const char* what) {
        if (const Bar* bar = mainCanvas.GetInChildren<Bar>(false))
            rects.push_back({what, ui::RectOf(bar->GetNode()).WorldRect(), true});
    }

    // The cards on the header's band, and the goals' card wherever a stage has lifted it.
    static void AddHeaderCards(std::vector<InSight>& rects, const Node& mainCanvas) {
        const auto* header = mainCanvas.GetInChildren<GameplayHeaderBar>(false);
        Node* band = header ? header->GetNode().FindDeep("Band") : nullptr;
        if (!band) return;
        for (const auto& [index, what] : {std::pair{0, "the moves"}, {2, "the score and its stars"}})
            rects.push_back({what, ui::RectOf(band->Child(index)).WorldRect()});
        for (const GoalPanel* goals : mainCanvas.GetAllInChildren<GoalPanel>(false))
            rects.push_back({"the goals' counts", ui::RectOf(goals->GetNode()).WorldRect()});
    }

    // A slot that the stage raises onto the overlay.
    static void AddRaisedSlots(std::vector<InSight>& rects) {
        for (const PowerUpBound* slot : Overlay().GetNode().GetAllInChildren<PowerUpBound>(false))
            rects.push_back({"the raised power-up slot", ui::RectOf(slot->GetNode()).WorldRect()});
    }

    static MessagePanel& Message() { return *Overlay()._tutorialMessage; }
    static Rect MessageRect() { return ui::RectOf(Message().GetNode()).WorldRect(); }
    // The frame of the popup that the stage explains.
    static Node* PopupInView() {
        if (Service<IVantoGameManager>().GameState() == EGameState::GamePlay || !Screens().IsAnyScreenOpen())
            return nullptr;
        Node* popup = Screens().ScreenCanvasRect().FindDeep("Popup");
        return popup && popup->ActiveInHierarchy() ? popup : nullptr;
    }
    // The popup, or the screen less a narrow band along its edges, which the message leaves free.
    static Rect Room() {
        if (Node* popup = PopupInView()) return ui::RectOf(*popup).WorldRect();
        const Rect screen = ui::RectOf(*Message().GetNode().Parent()).WorldRect();
        const float margin = screen.Height() * 0.012f;
        return screen.Grown(-margin);
    }
    // Of the layout's units, in the world.
    static float LayoutUnit() { return Message().GetNode().Parent()->WorldScale().y; }
    static float FullTextSize() { return Message()._context->Style().size * LayoutUnit(); }
    static float DrawnTextSize() { return Message().TextSize() * Scale(); }
    static float Scale() { return Message().GetNode().LocalScale().x; }
    // On the home page, the chests' captions; in a level, the goals' counts.
    static float TextAround() {
        if (Service<IVantoGameManager>().GameState() == EGameState::GamePlay || Screens().IsAnyScreenOpen())
            return Service<IGameHUD>().GoalCountTextSize();
        Node& chest =
            *Overlay().GetNode().GetInParent<MainCanvasManagement>()->GetNode().FindDeep(MenuSlots::kLevelChest);
        ui::Label& caption = *chest.GetInChildren<ui::Label>(false);
        return caption.Typeset().FittedSize() * caption.GetNode().WorldScale().y;
    }
    // Where its letters would be as large as the texts around it; over a popup, which shrinks its own words on a small
    // screen, as far as the message must shrink to fit inside it.
    static float Floor() {
        const float floor = std::clamp(TextAround() / Message().TextSize(), kSmallestMessageScale, 1.0f);
        Node* popup = PopupInView();
        return popup ? std::min(floor, ui::RectOf(*popup).WorldRect().Width() * 0.97f / Message().Size().x) : floor;
    }

    // The popup's headings and its mascot; what is on its buttons is theirs.
    static void AddTextsAndPictures(std::vector<InSight>& rects, Node& screens) {
        for (ui::Label* label : screens.GetAllInChildren<ui::Label>(false)) {
            if (!label->Text().empty() && !label->GetNode().GetInParent<ui::Control>())
                rects.push_back({"the text \"" + label->Text() + "\"", ui::RectOf(label->GetNode()).WorldRect()});
        }
        for (ui::Image* image : screens.GetAllInChildren<ui::Image>(false)) {
            Node& node = image->GetNode();
            if (node.Name() == "Picture" && node.ChildCount() == 0 && !node.GetInParent<ui::Control>())
                rects.push_back({"a picture", ui::RectOf(node).WorldRect(), true});
        }
    }

    static void AddCells(std::vector<InSight>& rects) {
        const IGridManager& grid = Service<IGridManager>();
        for (GridIndex cell : PLAY_CELLS) {
            if (grid.GetCell(cell).IsUseable())
                rects.push_back(
                    {"the cell " + cell.ToString(), Rect::Around(grid.GetCell(cell).Position(), {0.5f, 0.5f}), true});
        }
    }

    struct HomeSight {
        std::string what;
        Rect rect;
        // The home page's widget that it belongs to, as a rail's button or a chest.
        const Node* widget;
    };

    // Every button of the home page, with the pictures that stand out of it but the rays behind it, and every text,
    // those of the header and the tab bar among them, but the page's backdrop, which takes the taps between them;
    // wherever the overlay has raised them.
    static std::vector<HomeSight> HomeSights(Node& mainCanvas) {
        const auto isOverlays = [](const Node& node) {
            return node.IsChildOf(Message().GetNode()) || node.IsChildOf(*Overlay()._horizontalArrow) ||
                   node.IsChildOf(*Overlay()._verticalArrow);
        };
        const auto widgetOf = [](const Node& node) {
            const Node* widget = &node;
            for (const Node* at = &node; at; at = at->Parent()) {
                if (at->Name() == "Rail" || at->Name() == "Home" || at == &Overlay().GetNode()) break;
                widget = at;
            }
            return widget;
        };
        std::vector<HomeSight> sights;
        for (ui::Control* control : mainCanvas.GetAllInChildren<ui::Control>(false)) {
            Node& node = control->GetNode();
            if (node.Name() == "Background" || isOverlays(node)) continue;
            Rect drawn = ui::RectOf(node).WorldRect();
            for (ui::Image* image : node.GetAllInChildren<ui::Image>(false)) {
                bool isRays = false;
                for (const Node* at = &image->GetNode(); at != &node; at = at->Parent()) isRays |= at->Name() == "Rays";
                if (!isRays) drawn = drawn.Joined(ui::RectOf(image->GetNode()).WorldRect());
            }
            sights.push_back({"the button " + node.Name(), drawn, widgetOf(node)});
        }
        for (ui::Label* label : mainCanvas.GetAllInChildren<ui::Label>(false)) {
            Node& node = label->GetNode();
            if (!label->Text().empty() && !isOverlays(node))
                sights.push_back({"the text \"" + label->Text() + "\"", ui::RectOf(node).WorldRect(), widgetOf(node)});
        }
        return sights;
    }

    // What a stage points at, by the tutorial's stages: the daily bonus, a chest, or the event's button.
    static std::vector<std::string> PointedAt(const TutorialSpotData& tutorial) {
        std::vector<std::string> names;
        for (const StageData& stage : tutorial._stages) {
            const ETutorialStageAction action = stage.StageAction();
            if (action == ETutorialStageAction::ShowDaily) names.emplace_back("DailyBonus");
            if (action == ETutorialStageAction::ShowChest || action == ETutorialStageAction::ShowOpenChest)
                names.emplace_back(static_cast<ETutorialChest>(stage._data1) == ETutorialChest::Star
                                       ? MenuSlots::kStarChest
                                       : MenuSlots::kLevelChest);
        }
        if (tutorial._stages.empty()) names.emplace_back(kKittyBankWidget);
        return names;
    }

    // On the home page the arrows lie on no button and no text but those of the widget that they point at.
    void ExpectPointersClearOfTheHomePage(const TutorialSpotData& tutorial, const std::string& where) const {
        if (Service<IVantoGameManager>().GameState() != EGameState::Home || Screens().IsAnyScreenOpen()) return;
        Node& mainCanvas = Overlay().GetNode().GetInParent<MainCanvasManagement>()->GetNode();
        const std::vector<std::string> pointed = PointedAt(tutorial);
        for (const auto& [what, rect, widget] : HomeSights(mainCanvas)) {
            if (std::ranges::count(pointed, widget->Name()) > 0) continue;
            for (const InSight& pointer : pointers) {
                const Rect covered = pointer.rect.Intersection(rect);
                EXPECT_FALSE(Overlaps(pointer.rect, rect))
                    << where << ": " << pointer.what << " covers " << what << " of " << widget->Name() << " by "
                    << std::min(covered.Width(), covered.Height());
            }
        }
        // A widget that the overlay raises, or takes onto itself, stays in its own room among its neighbours.
        for (const std::string& name : pointed) {
            Node* raised = mainCanvas.FindDeep(name);
            if (!raised || !raised->ActiveInHierarchy()) continue;
            const Rect room = ui::RectOf(*raised).WorldRect();
            for (ui::Control* control : mainCanvas.GetAllInChildren<ui::Control>(false)) {
                Node& node = control->GetNode();
                if (node.Name() == "Background" || raised->IsChildOf(node) || node.IsChildOf(*raised) ||
                    node.IsChildOf(Overlay().GetNode()))
                    continue;
                EXPECT_FALSE(Overlaps(room, ui::RectOf(node).WorldRect()))
                    << where << ": " << name << " stands on the button " << node.Name();
            }
        }
    }

    std::vector<InSight> MustStayInSight(const TutorialSpotData& tutorial) const {
        std::vector<InSight> rects;
        Node& mainCanvas = Overlay().GetNode().GetInParent<MainCanvasManagement>()->GetNode();
        if (Service<IVantoGameManager>().GameState() == EGameState::GamePlay) {
            AddBar<GameplayHeaderBar>(rects, mainCanvas, "the header");
            AddBar<GameplayFooterBar>(rects, mainCanvas, "the footer");
            AddHeaderCards(rects, mainCanvas);
            AddRaisedSlots(rects);
            AddCells(rects);
        } else if (!Screens().IsAnyScreenOpen()) {
            for (const auto& [what, rect, widget] : HomeSights(mainCanvas)) rects.push_back({what, rect});
        } else {
            for (const char* button : {"Play", "Rocket", "Bomb", "Cube", "Close"})
                AddNamed(rects, Screens().ScreenCanvasRect(), button);
            AddTextsAndPictures(rects, Screens().ScreenCanvasRect());
        }
        for (Node* root : Local<Scene>().Roots()) {
            for (const CellMask* mask : root->GetAllInChildren<CellMask>(false)) {
                if (mask->GetNode().ActiveInHierarchy())
                    rects.push_back({"a raised cell", Rect::Around(mask->GetNode().Position(), CellMask::kSize)});
            }
        }
        rects.insert(rects.end(), pointers.begin(), pointers.end());
        return rects;
    }

    // The stage's arrows and hand, watched through a round of their motion, frame by frame: what each takes of the
    // screen at any moment. An arrow at the message's own button points into it, and is the message's.
    void WatchPointers() {
        pointers.clear();
        std::vector<std::pair<const char*, Node*>> shown;
        for (const auto& [what, arrow] : {std::pair{"the arrow", Overlay()._verticalArrow.Get()},
                                          {"the other arrow", Overlay()._horizontalArrow.Get()}}) {
            const bool atTheButton = glm::distance(arrow->Position(), Message().ButtonArrowPosition()) < 1e-3f;
            if (arrow->ActiveInHierarchy() && !atTheButton) shown.emplace_back(what, arrow);
        }
        if (Node* hand = Node::FindWithTag(TutorialUI::kHandTag); hand && hand->ActiveInHierarchy())
            shown.emplace_back("the hand", hand);
        float round = 0;
        for (const auto& [what, pointer] : shown) {
            for (const Animation* animation : pointer->GetAllInChildren<Animation>())
                round = std::max(round, animation->Length({}));
        }
        std::vector<Rect> swept(shown.size());
        for (float time = 0; time <= round + VirtualClock::kFrame; time += VirtualClock::kFrame) {
            for (size_t index = 0; index < shown.size(); ++index)
                swept[index] = swept[index].Joined(DrawnArea(*shown[index].second, Affine{}));
            game->Frame();
        }
        for (size_t index = 0; index < shown.size(); ++index) pointers.push_back({shown[index].first, swept[index]});
    }

    void ExpectClearInEveryLanguage(const TutorialSpotData& tutorial, const std::string& where) {
        ILocalizeDetect& localize = Service<ILocalizeDetect>();
        const LanguageType shown = localize.CurrentLanguage();
        WatchPointers();
        for (const LanguageType language : kAllLanguages) {
            localize.SetCurrentLanguage(language);
            game->Frame();
            const Rect message = ui::RectOf(Overlay()._tutorialMessage->GetNode()).WorldRect();
            // A text gives up a little of its size by itself to keep a clause or a phrase whole on a line.
            EXPECT_GE(Message().TextSize() * Scale(), TextAround() * kOwnFit) << where << " in " << EnumName(language);
            EXPECT_GE(Scale(), Floor() * 0.99f) << where << " in " << EnumName(language);
            const bool mayShrink = Scale() > Floor() * 1.01f;
            for (const auto& [what, rect, isSpare] : MustStayInSight(tutorial)) {
                const Rect covered = message.Intersection(rect);
                EXPECT_TRUE(covered.IsEmpty() || std::min(covered.Width(), covered.Height()) < 1e-3f ||
                            (isSpare && !mayShrink))
                    << where << " in " << EnumName(language) << " at " << Scale() << " of " << Floor() << " covers "
                    << what << " by " << std::min(covered.Width(), covered.Height());
            }
            const std::string inLanguage = fmt::format("{} in {}", where, EnumName(language));
            ExpectFewestGoalItemsHidden(tutorial, inLanguage);
            ExpectTheMascotGivesWayFirst(tutorial, inLanguage);
            ExpectInsideThePopup(inLanguage);
            if (language == shown) ExpectPointersClearOfTheHomePage(tutorial, inLanguage);
            mascots[tutorial.name][language].emplace(Message().Mascot(), where);
            ++checked;
        }
        localize.SetCurrentLanguage(shown);
        game->Frame();
    }

    // Where another place for the message may not lie, with a little room around each: what must stay in sight, the
    // spare with it or not, the pointers among it.
    std::vector<Rect> Needed(const TutorialSpotData& tutorial, bool withSpare) const {
        constexpr Vec2 kAround{0.05f};
        std::vector<Rect> needed;
        for (const InSight& rect : MustStayInSight(tutorial)) {
            if (withSpare || !rect.isSpare) needed.push_back({rect.rect.min - kAround, rect.rect.max + kAround});
        }
        return needed;
    }

    // Where the message lies on cells, no other place for it, of its size, would hide fewer of the scarcest goal's
    // items while it left in sight all that the stage needs and hid no more of any scarcer goal.
    void ExpectFewestGoalItemsHidden(const TutorialSpotData& tutorial, const std::string& where) {
        if (Service<IVantoGameManager>().GameState() != EGameState::GamePlay) return;
        const std::vector<std::vector<Rect>> goals = GoalItems();
        const Rect message = MessageRect();
        const std::vector<int> hidden = Hidden(message, goals);
        if (std::ranges::all_of(hidden, [](int count) { return count == 0; })) return;
        const std::vector<Rect> needed = Needed(tutorial, false);
        for (const Vec2& centre : PlacesIn(Room(), message.Size())) {
            const Rect other = Rect::Around(centre, message.Size());
            if (std::ranges::any_of(needed, [&](const Rect& rect) { return Overlaps(other, rect); })) continue;
            const std::vector<int> otherHidden = Hidden(other, goals);
            ASSERT_FALSE(otherHidden < hidden)
                << where << ": the message hides " << testing::PrintToString(hidden) << " of the goals' items, at "
                << fmt::format("({:.2f}, {:.2f})", centre.x, centre.y) << " it would hide "
                << testing::PrintToString(otherHidden);
        }
    }

    // A message drawn smaller than its full size has no form with a smaller mascot, or none, whose text would be
    // larger, which would break no word apart and which would fit somewhere without covering anything.
    void ExpectTheMascotGivesWayFirst(const TutorialSpotData& tutorial, const std::string& where) {
        const float drawn = DrawnTextSize();
        if (drawn >= FullTextSize() * 0.98f) return;
        const EMascot shown = Message().Mascot();
        const std::vector<Rect> clear = Needed(tutorial, true);
        for (const EMascot mascot : Overlay().Mascots()) {
            if (mascot <= shown) continue;
            Message().SetMascot(mascot);
            // A form whose lines would break a word apart is none.
            if (Message().SplitsWord()) continue;
            const Vec2 size = Message().Size();
            const float text = Message().TextSize();
            const bool fits = std::ranges::any_of(PlacesIn(Room(), size), [&](Vec2 centre) {
                const Rect other = Rect::Around(centre, size);
                return std::ranges::none_of(clear, [&](const Rect& rect) { return Overlaps(other, rect); });
            });
            EXPECT_FALSE(text > drawn * 1.02f && fits)
                << where << ": its text is drawn at " << drawn / FullTextSize() << " of its size beside the mascot "
                << EnumName(shown) << ", where the mascot " << EnumName(mascot) << " would leave it "
                << text / FullTextSize();
        }
        Message().SetMascot(shown);
        Message().Size();
    }

    // Over a popup the message lies inside it, clear of its ribbon and its close button.
    void ExpectInsideThePopup(const std::string& where) {
        Node* popup = PopupInView();
        if (!popup) return;
        const Rect message = MessageRect();
        const Rect frame = ui::RectOf(*popup).WorldRect();
        constexpr float kRounding = 1e-3f;
        EXPECT_TRUE(message.min.x >= frame.min.x - kRounding && message.min.y >= frame.min.y - kRounding &&
                    message.max.x <= frame.max.x + kRounding && message.max.y <= frame.max.y + kRounding)
            << where << ": the message runs past the popup's side";
        const Vec2 clearance{kPopupClearance * LayoutUnit()};
        const Rect around{message.min - clearance, message.max + clearance};
        for (const char* name : {"Ribbon", "Close"}) {
            if (Node* node = popup->FindDeep(name))
                EXPECT_FALSE(Overlaps(around, ui::RectOf(*node).WorldRect()))
                    << where << ": the message comes close to the " << name;
        }
    }

    void FollowChecking(const TutorialSpotData& tutorial) {
        const std::string& name = tutorial.name;
        for (int taps = 0; game->IsTutorialRunning() && taps < 50; ++taps) {
            game->Frame();
            if (Overlay()._tutorialMessage->GetNode().ActiveInHierarchy())
                ExpectClearInEveryLanguage(tutorial, fmt::format("{}, tap {}", name, taps));
            game->FollowTutorial();
        }
        EXPECT_FALSE(game->IsTutorialRunning()) << name;
        for (const auto& [language, forms] : mascots[name]) {
            std::string shown;
            for (const auto& [mascot, first] : forms) shown += fmt::format(" {} from {};", EnumName(mascot), first);
            EXPECT_EQ(forms.size(), 1u) << name << " in " << EnumName(language) << " changes its mascot:" << shown;
        }
    }

    // After a win the home page may show a new power-up or episode before the tutorial.
    void CloseWhatComesBefore(const std::string& name) {
        for (int round = 0; round < 20 && !game->IsTutorialRunning() && !HasFinished(name); ++round) {
            game->Wait(1);
            game->Settle();
            if (game->IsTutorialRunning() || !Screens().IsAnyScreenOpen()) continue;
            const auto screens = game->OpenScreens();
            game->Press(Key::Back);
            game->Wait(1);
            if (screens == game->OpenScreens() && !game->Buttons().empty()) game->Tap(game->Buttons().back());
        }
        ASSERT_TRUE(game->IsTutorialRunning() || HasFinished(name)) << name;
    }

    // The stars of a win come from its score, and a level that the bot loses is won again on an easy board.
    void WinAndFollow(int level, const TutorialSpotData& tutorial, const std::function<void()>& atHome = {}) {
        if (!game->Bot().won) {
            Assets::Add("leveldata", fmt::format("Level{}", level), ParseLevel(kEasyLevel));
            game->Start(level);
            ASSERT_TRUE(game->Bot().won);
        }
        TapAndSettle("LevelCompletedScreen/Continue");
        if (atHome) atHome();
        ASSERT_NO_FATAL_FAILURE(CloseWhatComesBefore(tutorial.name));
        FollowChecking(tutorial);
    }

    std::vector<TutorialOrder> Order() const {
        return Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName, "TutorialConfigData")
            ->_tutorialOrder;
    }

    bool HasFinished(const std::string& name) const { return std::ranges::count(finished, name) > 0; }

    int checked = 0;
    // The stage's pointers, as the frames showed them.
    std::vector<InSight> pointers;
    std::vector<std::string> finished;
    // The mascot's forms shown by each tutorial, in each language.
    std::map<std::string, std::map<LanguageType, std::map<EMascot, std::string>>> mascots;
};

TEST_P(MessagePlaceTest, TheMascotAndItsBubbleLeaveInSightWhatTheStageIsAbout) {
    const Shape shape = kShapes[GetParam()];
    Launch({.size = shape.size});
    const auto config = Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName, "TutorialConfigData");
    std::map<int, std::vector<TutorialSpotData>> byLevel;
    for (const TutorialOrder& entry : config->_tutorialOrder) {
        const auto file = Assets::Load<TutorialSpotData>("tutorialdata", entry._tutorialKey);
        byLevel[entry._tutorialLevel].push_back(entry.card ? MakeCardTutorial(entry) : *file);
    }

    int levelIndex = 0;
    for (const auto& [level, tutorials] : byLevel) {
        if (!Takes(levelIndex++)) continue;
        const TutorialSpotData& first = tutorials.front();
        SCOPED_TRACE(first.name);
        Launch({.size = shape.size, .level = level});
        Local<TutorialSignals>().OnTutorialFinished.Add(
            Unowned([this](std::string name, std::string) { finished.push_back(name); }));
        if (first._eventTrigger == ETypeEvent::MainMenuPlayButtonClicked) {
            TapAndSettle("MainMenu/Play");
        } else if (first._eventTrigger == ETypeEvent::OnGamePlayStartUp) {
            // From the home page, as a player would: the board is the one that a player gets.
            TapAndSettle("MainMenu/Play");
            TapAndSettle("PlayScreen/Play");
        }
        FollowChecking(first);

        if (!std::ranges::any_of(tutorials, [](const auto& data) { return FollowsAWin(data._eventTrigger); })) continue;
        ASSERT_NO_FATAL_FAILURE(WinAndFollow(level, tutorials.back()));
    }
    // A slow build checks only its shape's share of the levels.
    EXPECT_GT(checked, kSlowBuild ? 50 : 100);
}

// The tutorials of the home page, on a home page full of buttons: the live events' in their columns, the
// tournaments', the header's and the tab bar's. Their messages and arrows leave every one of them in sight.
TEST_P(MessagePlaceTest, HomeTutorialsLeaveTheirNeighboursInSight) {
    const Shape shape = kShapes[GetParam()];
    Launch({.size = shape.size});
    for (const TutorialOrder& entry : Order()) {
        const auto tutorial = Assets::Load<TutorialSpotData>("tutorialdata", entry._tutorialKey);
        if (entry.card || !FollowsAWin(tutorial->_eventTrigger)) continue;
        SCOPED_TRACE(tutorial->name);
        Launch({.size = shape.size, .level = entry._tutorialLevel});
        ShowBusyHome(*game);
        Local<TutorialSignals>().OnTutorialFinished.Add(
            Unowned([this](std::string name, std::string) { finished.push_back(name); }));
        Assets::Add("leveldata", fmt::format("Level{}", entry._tutorialLevel), ParseLevel(kEasyLevel));
        game->Start(entry._tutorialLevel);
        ASSERT_NO_FATAL_FAILURE(WinAndFollow(entry._tutorialLevel, *tutorial, [this] { ShowBusyHome(*game); }));
    }

    Launch({.size = shape.size, .level = kBusyLevel});
    ShowBusyHome(*game);
    TutorialSpotData piggyBank;
    piggyBank.name = "KittyBankTutorial";
    Service<ITutorialManager>().ShowEventTutorial(ETutorialEvent::KittyBank, piggyBank.name, {}, 0);
    game->WaitUntil([&] { return game->IsTutorialRunning(); }, "the piggy bank's tutorial");
    game->Wait(1);
    FollowChecking(piggyBank);
    EXPECT_GT(checked, 3 * static_cast<int>(kAllLanguages.size()));
}

INSTANTIATE_TEST_SUITE_P(, MessagePlaceTest, testing::Range(0, static_cast<int>(kShapes.size())),
                         [](const auto& each) { return std::string(kShapes[each.param].name); });

}  // namespace
}  // namespace yumbo
