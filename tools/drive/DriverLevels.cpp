// The driver in a level: loading one, knowing when it is at rest, and playing it.
#include "board/api/ICellController.h"
#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IObjective.h"
#include "board/data/LevelText.h"
#include "board/grid/GridManager.h"
#include "drive/Driver.h"
#include "drive/MovePlanner.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Inspect.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/hud/GameHUD.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* kLevelBundle = "leveldata";
constexpr const char* kCancelColorChoice = "GameHUD/Cancel";
// A screen counts as waiting once its buttons have stood still for this long, in frames.
constexpr int kCalmFrames = 12;
constexpr int kMostBotTurns = 1000;
constexpr int kMostPopups = 40;
constexpr double kSecondsToSignIn = 4;

std::string LevelName(int level) { return fmt::format("Level{}", level); }

// Whether a tap on each cell of the board would reach the board, rather than a widget over it, such as the shade of a
// panel or popup that is fading out.
bool CellsAreUncovered() {
    const ui::HitMap hits;
    for (GridIndex at : PLAY_CELLS) {
        const ICellController& cell = Service<IGridManager>().GetCell(at);
        if (!cell.IsUseable()) continue;
        const Vec2 point = Camera::WorldToPointer(cell.Position());
        if (hits.WidgetInFrontAt({point.x, Device::ScreenSize().y - point.y})) return false;
    }
    return true;
}

}  // namespace

// A tutorial covers the board and takes the taps on it itself.
bool Driver::BoardTakesInput() const {
    return IsInLevel() && !Service<IGameHUD>().IsInputLock() && !Screens().IsAnyScreenOpen() &&
           !Service<ILevelManager>().IsGameplayEnd() &&
           dynamic_cast<GridManager&>(Service<IGridManager>()).IsAtRest() &&
           (IsTutorialRunning() || CellsAreUncovered());
}

bool Driver::WaitsForTap(const std::vector<std::string>& buttons) const {
    if (Service<IVantoGameManager>().GameState() == EGameState::Loading) return false;
    if (IsInLevel() && !Screens().IsAnyScreenOpen() && !IsTutorialRunning()) {
        return std::ranges::find(buttons, kCancelColorChoice) != buttons.end() ||
               dynamic_cast<GameHUD&>(Service<IGameHUD>()).IsOptionPanelOpen();
    }
    // A button that spends waits for the player's last taps to pause before it takes one.
    return !buttons.empty() && !ui::IsAnyWaitingForAPause();
}

void Driver::Settle() {
    int calmFrames = 0;
    int restFrames = 0;
    std::vector<std::string> buttons;
    const auto isSettled = [&] {
        // Two frames running, because a refresh or the next step of a tutorial may follow on the next one.
        restFrames = BoardTakesInput() ? restFrames + 1 : 0;
        if (restFrames > 0) return restFrames > 1;
        // One search of the screen a frame: it is the slowest part of a frame under the sanitizers.
        std::vector<std::string> reachable = Buttons();
        const bool isCalm = WaitsForTap(reachable) && std::exchange(buttons, std::move(reachable)) == buttons;
        calmFrames = isCalm ? calmFrames + 1 : 0;
        return calmFrames >= kCalmFrames;
    };
    WaitUntil(isSettled, "the game to settle");
}

void Driver::ReachHome() {
    for (int round = 0; round < kMostPopups; ++round) {
        Wait(round == 0 ? kSecondsToSignIn : 1);
        Settle();
        if (IsTutorialRunning()) {
            FollowTutorial();
        } else if (Screens().IsAnyScreenOpen()) {
            const auto screens = OpenScreens();
            Press(Key::Back);
            Wait(1);
            if (screens == OpenScreens() && !Buttons().empty()) Tap(Buttons().back());
        } else {
            return;
        }
    }
    throw DriveError("The home page does not come clear");
}

void Driver::TapCell(GridIndex cell) {
    if (!IsInLevel()) throw DriveError("No level is running");
    if (!cell.IsInPlayArea()) throw DriveError("Cells count from 1 to 9");
    Click(Camera::WorldToPointer(Service<IGridManager>().GetCell(cell).Position()));
}

void Driver::LeaveLevel() {
    auto& game = Service<IVantoGameManager>();
    WaitUntil([&] { return game.GameState() != EGameState::Loading; }, "the level to load");
    if (IsTutorialRunning()) SkipTutorials();
    if (IsInLevel()) {
        game.RunOnQuitGamePlay();
        WaitUntil([&] { return game.GameState() == EGameState::Home; }, "the main menu");
    }
    Screens().CloseAllElement();
    if (std::exchange(_levelsOverridden, false)) Assets::Mount(kLevelBundle, "levels");
}

void Driver::Load(int level) {
    // Starting takes a life.
    if (auto& profile = Service<IPlayerProfile>(); profile.HeartCount() == 0) profile.AddHeart(1);
    Service<IVantoGameManager>().StartLoadingLevel(level);
    if (!IsInLevel()) throw DriveError(fmt::format("Level {} cannot be loaded", level));
    Settle();
}

void Driver::Start(int level) {
    if (!Assets::Has(kLevelBundle, LevelName(level))) throw DriveError(fmt::format("There is no level {}", level));
    LeaveLevel();
    // A tutorial is written for the board of its own level.
    if (level != Service<IPlayerProfile>().GetCurrentLevel()) SkipTutorials();
    Load(level);
}

void Driver::StartFile(const std::filesystem::path& file) {
    const auto text = files::Read(file);
    if (!text) throw DriveError("Cannot read " + file.string());
    StartText(*text, file.string());
}

// The level stands in for the player's current one, so that retrying it works too.
void Driver::StartText(const std::string& levelText, const std::string& name) {
    LevelData data = ParseLevel(levelText, name);
    LeaveLevel();
    const int level = std::min(Service<IPlayerProfile>().GetCurrentLevel(), Service<ILevelManager>().MaxGameLevel());
    Assets::Add(kLevelBundle, LevelName(level), std::move(data));
    _levelsOverridden = true;
    SkipTutorials();
    Load(level);
}

bool Driver::TryMove(GridIndex cell) {
    const int moves = Service<ILevelManager>().RemainMove();
    TapCell(cell);
    return Service<ILevelManager>().RemainMove() != moves || !BoardTakesInput();
}

BotResult Driver::Bot() {
    const BotResult result = BotMoves();
    Settle();
    return result;
}

BotResult Driver::BotMoves() {
    if (!IsInLevel()) throw DriveError("No level is running");
    const auto& level = Service<ILevelManager>();
    const auto isOver = [&] { return level.IsGameplayEnd() || Screens().IsAnyScreenOpen(); };
    int movesLeft = level.RemainMove();
    for (int turn = 0; turn < kMostBotTurns; ++turn) {
        WaitUntil([&] { return isOver() || IsTutorialRunning() || BoardTakesInput(); }, "the board to come to rest");
        if (!isOver()) Settle();
        if (isOver()) return {std::ranges::all_of(level.GetObjectives(), &IObjective::IsAchive), movesLeft};
        if (IsTutorialRunning()) {
            FollowTutorial();
            continue;
        }
        const BoardView board = BoardView::Capture().value();
        if (BoardTakesInput() &&
            std::ranges::any_of(RankMoves(board), [this](GridIndex cell) { return TryMove(cell); })) {
            movesLeft = board.moves - 1;
        } else {
            Wait(1);
        }
    }
    throw DriveError("The bot is stuck");
}

}  // namespace yumbo
