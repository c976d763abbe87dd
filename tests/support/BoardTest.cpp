/*
 * Builds a playable board around real managers and drives it one tap at a time. The constructor
 * registers kinds and screens, and SetUp then fills in missing services, creates the level and
 * sprite managers and loads them. Start turns short level text into a level for StartLevel, which
 * walks the game's loading events until input opens. After that, tests alternate between acting on
 * cells and Settle, which runs frames until the board is quiet. The helpers share the HUD's lock
 * count as their sign that play can go on, and failures print the board as text through Picture.
 */
#include "support/BoardTest.h"

#include <stdexcept>

#include <fmt/format.h>

#include "board/RegisterBoard.h"
#include "board/api/EItemType.h"
#include "board/api/IScoreManager.h"
#include "board/data/LevelText.h"
#include "board/data/LevelWords.h"
#include "board/grid/GridManager.h"
#include "board/input/InputManager.h"
#include "board/level/LevelManager.h"
#include "engine/gfx/Camera.h"
#include "engine/host/FrameCapture.h"
#include "framework/screens/IUIManagement.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/root/ConfigurationManager.h"
#include "items/RegisterItems.h"
#include "player/localization/LocalizeDetect.h"
#include "presentation/RegisterPresentation.h"
#include "presentation/api/IVisualManager.h"
#include "presentation/sprites/SpriteDataBase.h"

namespace yumbo {
namespace {

class BlankScreen : public FUIElement {};

// The owner holds the object by pointer, so the returned reference stays valid while the vector
// grows, and the object lives as long as the fixture.
template <class T>
T& Make(std::vector<std::unique_ptr<Object>>& owner) {
    return static_cast<T&>(*owner.emplace_back(std::make_unique<T>()));
}

// Writes one cell as a word: the item's symbol first, then a mark for each covering layer. Marks
// are added even when the cell has no item, so a covered empty cell differs from a bare one.
std::string Symbol(const ICellController& cell) {
    if (!cell.IsUseable()) return std::string(level_words::kHole);
    std::string symbol(level_words::kEmptyCell);
    if (const Item* item = cell.IsLock() ? cell.FillItem() : cell.InsideItem()) {
        // Kinds without a standard letter are written by their full name, so a symbol can be
        // longer than one character.
        const auto letter = level_words::WriteStandardSymbol({item->Type(), item->SubType()});
        symbol = letter ? std::string(1, *letter) : std::string(ItemTypeName(item->Type()));
    }
    if (cell.TransparentItem()) symbol += level_words::kBubbleMark;
    if (cell.LockItem()) symbol += level_words::kPrisonMark;
    return symbol;
}

}  // namespace

void BoardHud::CollectObjctive(Item* item, int index, Vec2 itemPosition, int count) {
    // An x of -100 or less means there is no place to fly from, so the counter is updated
    // directly. The item is not touched on this path; the last branch below dereferences it and
    // needs it non-null.
    if (itemPosition.x <= -100) return Service<IVisualManager>().UpdateDecreasingObjectiveHUD(index, count);
    if (auto* mover = dynamic_cast<IObjectiveMover*>(item)) {
        mover->StartMovement(GoalPosition(index), index);
    } else {
        Service<IVisualManager>().MoveItemToGoal(itemPosition, *item, index, GoalPosition(index));
    }
}

// Members are initialised in the order the class declares them, so the profile is loaded before
// the HUD and audio are provided.
BoardTest::BoardTest(int playerLevel)
    : profile(playerLevel), hud(Provide<IGameHUD, BoardHud>()), audio(Provide<IAudioManager, BoardAudio>()) {
    // Pools are made as they are needed, which is quicker but warns each time.
    Log::SetPrintLevel(LogLevel::Error);
    RegisterBoard();
    RegisterItems();
    RegisterPresentation();
    for (const char* name : {"OutOfMoveScreen", "LevelCompletedScreen", "TryAgainScreen"}) {
        RegisterScreen<BlankScreen>(name, [](BlankScreen&) {});
    }
    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.SetOrthographicSize(5);
    camera.SetBackgroundColor(Color::Hex(0x7db8e8));

    Make<ConfigurationManager>(_managers);
    Make<InputManager>(_managers);
    Make<LocalizeDetect>(_managers);
}

void BoardTest::SetUp() {
    ScreensTest::SetUp();
    // These come after every constructor has run, so a service that a derived fixture provided
    // there is found and kept.
    ProvideUnlessPresent<IPowerUpManager, BoardPowerUps>();
    ProvideUnlessPresent<IChestManager, BoardChests>();
    ProvideUnlessPresent<IGameEventManager, BoardLiveEvents>();

    auto& level = Make<LevelManager>(_managers);
    auto& sprites = Make<SpriteDataBase>(_managers);
    // Each step is awaited before the next: both managers have their resources before either is
    // initialised, and sprites go first each time.
    Await(sprites.StartLoadingSpriteResources());
    Await(level.LoadLevelResources());
    Await(sprites.Initialization());
    Await(level.Initialization());
}

void BoardTest::Start(std::string_view statements, std::string_view rows) {
    // A plain text search, with the trailing space as part of the keyword. A match anywhere in the
    // statements suppresses the default.
    const auto lacks = [&](std::string_view keyword) { return statements.find(keyword) == statements.npos; };
    std::string text;
    if (lacks("moves ")) text += "moves 20\n";
    if (lacks("goal ")) text += "goal Gift 1\n";
    if (lacks("group ? ")) text += "group ? purple\n";
    // Start("goal red 2", rows) gives "moves 20", "group ? purple", "goal red 2", "board at 1 1"
    // and then the rows; the default goal is left out.
    StartLevel(ParseLevel(fmt::format("{}{}\nboard at 1 1\n{}", text, statements, rows)));
}

void BoardTest::StartLevel(const LevelData& level) {
    // Closes what an earlier level left open and announces its end, so one test can start several
    // levels in turn.
    Screens().CloseAllElement();
    Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay);
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    Level().InitializeLevel(level, profile->GetCurrentLevel());
    Events().BroadcastEvent(ETypeEvent::OnGamePlayLoaded);
    // Taken before the broadcast so that the wait below has something to wait for. With the count
    // at zero it could end at once, before the goals have been shown.
    hud.SetLockInput();
    Events().BroadcastEvent(ETypeEvent::OnObjectiveShowOff);
    ASSERT_TRUE(RunUntil([&] { return !hud.IsInputLock(); })) << "Play never began";
    audio.played.clear();
}

void BoardTest::Tap(int x, int y) { Cell(x, y).OnClick(); }

void BoardTest::Settle() {
    constexpr int kQuietFrames = 3;
    int quietFrames = 0;
    const bool hasSettled = RunUntil(
        [&] {
            const bool isOver = Level().IsGameplayEnd() || Screens().IsAnyScreenOpen();
            // Quiet frames must be consecutive: two quiet frames and a busy one start again from
            // 0. An ended level or an open screen excuses a held input lock, but never a board
            // still in motion.
            quietFrames = Board().IsAtRest() && (isOver || !hud.IsInputLock()) ? quietFrames + 1 : 0;
            return quietFrames >= kQuietFrames;
        },
        120);
    ASSERT_TRUE(hasSettled) << "The board never came to rest; input locks: " << hud.locks << "\n" << Picture();
}

void BoardTest::TapAndSettle(int x, int y) {
    Tap(x, y);
    Settle();
}

void BoardTest::TakeOut(std::initializer_list<GridIndex> cells) {
    for (GridIndex at : cells) {
        // The range is checked first, so no cell is looked up outside the play area. A throw stops
        // at the bad cell; those listed before it have already lost their items.
        if (!at.IsInPlayArea() || !Grid().GetCell(at).LastItem())
            throw std::invalid_argument(
                fmt::format("The fixture takes an item out of ({}, {}), which holds none: {}", at.x, at.y, Picture()));
        Grid().GetCell(at).CollectLastItem(true, nullptr);
    }
    // Set once, after the last cell, so the whole gap is handled together. Nothing here waits for
    // the fall; call Settle for that.
    Grid().SetRefreshFlag(true);
}

void BoardTest::SpendMovesUntil(int left, int x, int y) {
    // Does nothing when the moves are already at or below the target.
    while (Moves() > left) {
        const int moves = Moves();
        TapAndSettle(x, y);
        // Leaves the function on failure. Without it, a tap on a cell with no group would repeat
        // forever, as the count would never fall.
        ASSERT_LT(Moves(), moves) << "A tap at (" << x << ", " << y << ") spent no move, waiting for " << left
                                  << " moves left; the board is:\n"
                                  << Picture();
    }
}

// Unchecked cast: the registered grid service has to be a GridManager.
GridManager& BoardTest::Board() { return static_cast<GridManager&>(Grid()); }

IGridManager& BoardTest::Grid() { return Service<IGridManager>(); }

ILevelManager& BoardTest::Level() { return Service<ILevelManager>(); }

EItemType BoardTest::TypeAt(int x, int y) { return At(x, y) ? At(x, y)->Type() : EItemType::None; }

// Counts cells, not items: a cell with the kind in two of its layers adds one.
int BoardTest::CountOf(EItemType type) {
    return static_cast<int>(std::ranges::count_if(PLAY_CELLS, [type](GridIndex at) {
        const ICellController& cell = Grid().GetCell(at);
        return std::ranges::any_of(
            std::array{cell.InsideItem(), cell.FillItem(), cell.TransparentItem(), cell.LockItem()},
            [type](const Item* item) { return item && item->Type() == type; });
    }));
}

std::string BoardTest::Picture() {
    // Starts at the far corner so that the first usable cell pulls it down. The result is the
    // smallest rectangle around the usable cells; unusable ones inside it are printed as holes.
    GridIndex low{LAST_PLAY, LAST_PLAY};
    GridIndex high;
    for (GridIndex at : PLAY_CELLS) {
        if (!Grid().GetCell(at).IsUseable()) continue;
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    std::vector<std::string> words;
    // Rows run from high y to low because y grows upwards, which matches how level rows are
    // written. The separator is left out after the bottom row.
    for (int y = high.y; y >= low.y; --y) {
        for (int x = low.x; x <= high.x; ++x) words.push_back(Symbol(Cell(x, y)));
        if (y > low.y) words.emplace_back("/");
    }
    return fmt::format("{}", fmt::join(words, " "));
}

int BoardTest::Score() { return static_cast<int>(Service<IScoreManager>().ScoreValue()); }

bool BoardTest::IsOpen(std::string_view screen) { return Screens().IsScreenInList(screen); }

void BoardTest::Shot(const std::filesystem::path& path) { FrameCapture().SavePng(path); }

}  // namespace yumbo
