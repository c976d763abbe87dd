// The heads-up display, and the screens before, in and after a level.
#include "board/api/ILevelManager.h"
#include "drive/Gallery.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/loading/DownloadScreen.h"
#include "gameflow/loading/LoadingScreen.h"
#include "gameflow/loading/StartUpPicture.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

// The level given to exhibits that want the league variant of a screen. MenuExhibits.cpp writes
// the same 281 out for MainMenu-league, so the two belong together.
constexpr int kLeagueLevel = 281;

// Nine rows of nine cells, without moves or goals, which the callers put in front. The six L cells
// match the "goal Lego 6" of StartWithMoves, and the four r cells form a fixed block in the bottom
// two rows, among cells drawn from the group.
constexpr const char* kBoard = R"(
stars 400 9000 30000
group ? red blue yellow green
key L Lego/1
board
. . ? ? ? ? ? . .
. ? ? ? ? ? ? ? .
? ? ? ? ? ? ? ? ?
? ? ? ? ? ? ? ? ?
? ? ? ? ? ? ? ? ?
? ? ? ? ? ? ? ? ?
? ? ? ? ? ? ? ? ?
L ? ? r r ? ? ? L
L L ? r r ? ? L L
)";

// The goal of 120 yellow is larger than the 81 cells of the board, so one boardful cannot meet it
// and the level stays open after a move. The board is passed as an argument and not as part of the
// format, so braces in it would do no harm.
void StartWithMoves(Driver& game, int moves) {
    game.StartText(fmt::format("moves {}\ngoal red 4\ngoal blue 40\ngoal Lego 6\ngoal yellow 120\n{}", moves, kBoard));
}

// Returns only once the board has settled, so callers can go on to what follows the move.
void Move(Driver& game) {
    game.TapCell({4, 1});
    game.Settle();
}

// Waits for the widget before tapping it, since screens take time to come up, and then gives the
// tap time to show its effect. The name is passed a second time to say what is being waited for.
void Press(Driver& game, const std::string& widget) {
    game.WaitUntil([&] { return game.CanTap(widget); }, widget);
    game.Tap(widget);
    game.Wait(0.6);
}

// With "moves 1", the single tap in Move uses up the whole allowance while the large goals are
// still unmet.
void RunOutOfMoves(Driver& game) {
    StartWithMoves(game, 1);
    Move(game);
}

// Asks for four red only, without the large goals of StartWithMoves, so the bot can finish within
// four moves.
void Win(Driver& game) {
    game.StartText(fmt::format("moves 4\ngoal red 4\n{}", kBoard));
    game.Bot();
}

// Closes the offer of more moves until it stays closed. Without a warning that takes one press;
// with one, the button can still be tapped after two seconds and the loop presses it again.
void GiveUp(Driver& game) {
    RunOutOfMoves(game);
    // With event points at stake, the first tap only warns.
    do {
        Press(game, "OutOfMoveScreen/Close");
        game.Wait(2);
    } while (game.CanTap("OutOfMoveScreen/Close"));
}

void AskToQuit(Driver& game) {
    StartWithMoves(game, 18);
    game.Press(Key::Back);
}

// Gives the player something to lose or to show: the crown rush is switched on and one level is
// counted in it. PlayScreen calls this before opening, OutOfMoveScreen-warning before the tap on
// Close.
void StartStreak() {
    Service<IPlayerProfile>().SetCrownRushState(true);
    Service<IPlayerProfile>().AddCrownRushLevel();
}

// For screens that need a typed call after they open. It takes the result straight away, without a
// wait on the game in between, and dereferences it unchecked, so the screen must exist by then.
template <class Screen>
Screen& Show(const char* name) {
    return *Screens().ShowAsync<Screen>(name).Result();
}

void AddDisplayExhibits(std::vector<Exhibit>& exhibits) {
    // Wraps a step in a started level. The inner function copies its values because it runs long
    // after this one has returned; only the outer one, used right here, may hold references.
    const auto playing = [&](const char* name, int moves, int level, std::function<void(Driver&)> then) {
        exhibits.push_back({name,
                            [=](Driver& game) {
                                StartWithMoves(game, moves);
                                then(game);
                            },
                            level});
    };
    playing("GameHUD", 19, 9, Move);
    // Taps without settling, unlike Move, so the board may still be in motion when the exhibit is
    // ready.
    playing("GameHUD-alarm", 6, 40, [](Driver& game) { game.TapCell({4, 1}); });
    playing("GameHUD-options", 18, 40, [](Driver& game) {
        Press(game, "GameHUD/Options");
        Press(game, "GameHUD/Music");
    });
    playing("GameHUD-armed", 18, 40, [](Driver& game) { Press(game, "GameHUD/Hammer"); });
    playing("GameHUD-colours", 18, 40, [](Driver& game) {
        Press(game, "GameHUD/Sauce");
        game.TapCell({4, 1});
    });
    // Loads the level again to catch its opening, which has passed by the time StartWithMoves
    // returns. LevelId() is read after ClearLevel(), so the id has to survive the clearing.
    playing("GameHUD-goals", 18, 40, [](Driver& game) {
        Service<ILevelManager>().ClearLevel();
        Service<IVantoGameManager>().StartLoadingLevel(Service<ILevelManager>().LevelId());
        game.Wait(0.7);
    });
}

}  // namespace

void AddLevelExhibits(std::vector<Exhibit>& exhibits) {
    AddDisplayExhibits(exhibits);

    exhibits.push_back({"StartUpPicture", [](Driver&) {
                            // This picture is not opened through ShowAsync, so it needs a node of
                            // its own on the screen canvas, stretched before it is filled.
                            Node& picture = Screens().ScreenCanvasRect().AddChild("StartUpPicture");
                            ui::RectOf(picture).Stretch();
                            BuildStartUpPicture(picture);
                        }});
    exhibits.push_back({"LoadingScreen", [](Driver&) { Show<LoadingScreen>(LoadingScreen::ScreenName).Init(true); }});
    exhibits.push_back({"DownloadScreen", [](Driver&) {
                            auto& screen = Show<DownloadScreen>(DownloadScreen::ScreenName);
                            screen.SetProgress(0.6f, true, {});
                            screen.UpdateTextDetail();
                        }});

    exhibits.push_back({"PlayScreen-locked", [](Driver&) { Screens().ShowAsync(PLAY_SCREEN); }, 5});
    exhibits.push_back({"PlayScreen", [](Driver& game) {
                            StartStreak();
                            Screens().ShowAsync(PLAY_SCREEN);
                            Press(game, "PlayScreen/Bomb");
                        }});
    exhibits.push_back({"LeagueScreen", [](Driver&) { Screens().ShowAsync(LEAGUE_PLAY_SCREEN); }, kLeagueLevel});
    exhibits.push_back({"LevelCompletedScreen", Win, 9});
    exhibits.push_back({"LevelCompletedScreen-league", Win, kLeagueLevel});

    exhibits.push_back({"OutOfMoveScreen", RunOutOfMoves, 9});
    // RunOutOfMoves brings up the first offer. The loop then runs for offer 1 to 4, each time
    // closing everything and losing again, so the fifth offer is left on view.
    exhibits.push_back({"OutOfMoveScreen-fifth",
                        [](Driver& game) {
                            RunOutOfMoves(game);
                            for (int offer = 1; offer < 5; ++offer) {
                                Screens().CloseAllElement();
                                Service<ILevelManager>().OnLoseGamePlayByEndMoves();
                                game.Wait(2);
                            }
                        },
                        9});
    // The streak starts after the moves have run out but before Close is pressed, so that the
    // press has something to warn about. GiveUp carries on past this point.
    exhibits.push_back({"OutOfMoveScreen-warning", [](Driver& game) {
                            RunOutOfMoves(game);
                            StartStreak();
                            Press(game, "OutOfMoveScreen/Close");
                        }});
    exhibits.push_back({"TryAgainScreen", GiveUp, 9});
    exhibits.push_back({"QuitGameUIScreen", AskToQuit, 9});
    exhibits.push_back({"QuitGameUIScreen-league", AskToQuit, kLeagueLevel});

    // Both screens are shown with no hearts left. The name is captured by value, because the loop
    // variable is gone when the exhibit runs.
    for (const char* name : {SCREEN_OUT_OF_LIVE_GAMEPLAY, SCREEN_OUT_OF_LIVE_MAINMENU}) {
        exhibits.push_back({name, [name](Driver& game) {
                                // Ends only because each call lowers the count by taking a heart,
                                // so it works for whatever number the player starts with.
                                while (Service<IPlayerProfile>().HeartCount() > 0)
                                    Service<IPlayerProfile>().RemoveHeart(1);
                                Screens().ShowAsync(name);
                                game.Wait(2);
                            }});
    }
    exhibits.push_back({"BuyPowerUpScreen", [](Driver&) {
                            Show<IBuyPowerUpScreen>(IBuyPowerUpScreen::ScreenName).Init(EPowerUpType::PizzaCutter);
                        }});
    exhibits.push_back({"NewPowerupScreen", [](Driver&) {
                            Show<INewPowerupScreen>(INewPowerupScreen::ScreenName).Init(EPowerUpType::Hammer);
                        }});
}

}  // namespace yumbo
