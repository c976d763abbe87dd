/*
 * Plays the campaign step by step until a level is won. Each step lets the game settle, then acts
 * on the first of these that it finds: a running tutorial, an open screen, a level, the home page.
 * Lives are checked before a new try; on the home page without one, the game is restarted with the
 * clock moved on.
 */
#include "levels/Journey.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo::levels {
namespace {

constexpr int kMostStepsPerLevel = 600;
constexpr double kSecondsToLook = 0.5;
constexpr int kHoursToRefillLives = 3;
// What a player who spends no coins taps, the first that a screen has.
constexpr const char* kWaysOn[] = {"Play", "Continue", "Claim", "Open", "TryAgain", "Close"};
constexpr const char* kWaysFromHome[] = {"MainMenu/OpenLevelChest", "MainMenu/OpenStarChest", "MainMenu/Play"};

bool HasLife() { return Service<IPlayerProfile>().HeartCount() > 0; }

}  // namespace

void Journey::WinLevel() {
    const int wins = _wins;
    for (int steps = 0; _wins == wins; ++steps) {
        // Losses do not reset the count, only the next call does. A win in the 600th step still
        // counts, as the loop tests for it first.
        if (steps == kMostStepsPerLevel) {
            throw DriveError(fmt::format("No way on at level {}; open: {}; within reach: {}",
                                         Service<IPlayerProfile>().GetCurrentLevel(),
                                         fmt::join(_game.OpenScreens(), ", "), fmt::join(_game.Buttons(), ", ")));
        }
        Step();
    }
}

void Journey::Step() {
    _game.Wait(kSecondsToLook);
    _game.Settle();
    const auto screens = _game.OpenScreens();
    const std::string screen = screens.empty() ? "" : screens.back();
    // A screen that stays open over several steps is counted once. The empty name is remembered
    // too, so a screen that closes and is then seen again counts twice.
    if (std::exchange(_lastScreen, screen) != screen && !screen.empty()) ++_screensSeen[screen];

    if (_game.IsTutorialRunning()) {
        _game.FollowTutorial();
        // Counted only in the step that brings the tutorial to its end.
        _tutorials += !_game.IsTutorialRunning();
    } else if (!screen.empty()) {
        AnswerScreen(screen);
    } else if (_game.IsInLevel()) {
        ++_games;
        _wins += _game.Bot().won;
    } else {
        LeaveHome();
    }
}

void Journey::AnswerScreen(const std::string& screen) {
    for (const std::string_view way : kWaysOn) {
        const std::string button = fmt::format("{}/{}", screen, way);
        const bool takesLife = way == "Play" || way == "TryAgain";
        // Without a life, Play and TryAgain are passed over, and a later way such as Close is
        // taken.
        if ((HasLife() || !takesLife) && _game.CanTap(button)) {
            _game.Tap(button);
            return;
        }
    }
    // With no button at all nothing is tapped, and the next step looks again.
    if (const auto buttons = _game.Buttons(); !buttons.empty()) _game.Tap(buttons.back());
}

void Journey::LeaveHome() {
    if (!HasLife()) {
        ++_breaks;
        _game.Restart(Driver::Exit::Quit, [this] { _game.Clock().Skip(TimeSpan::FromHours(kHoursToRefillLives)); });
        return;
    }
    // The chests stand before Play, so they are opened before the next level.
    for (const char* button : kWaysFromHome) {
        if (_game.CanTap(button)) {
            _game.Tap(button);
            return;
        }
    }
}

}  // namespace yumbo::levels
