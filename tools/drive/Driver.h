// The real game on a virtual clock with no window, steered as a player would steer it. Taps go through hit-testing, so
// a covered or locked button does not react. Whatever cannot be done throws DriveError. The `drive` program and the
// whole-game tests both use this.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/ServerChoice.h"
#include "board/api/GridIndex.h"
#include "engine/core/Input.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/VirtualClock.h"
#include "engine/ui/Control.h"
#include "player/api/LanguageType.h"

namespace yumbo {

class FrameCapture;

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriveOptions {
    // Empty: a temporary one.
    std::filesystem::path data;
    uint64_t seed = 1;
    Vec2 size{540, 960};
    std::optional<LanguageType> language;
    DateTime time = DateTime::From(2027, 1, 4, 12);
    // Where a new data folder begins, with earlier unlocks and tutorials done.
    int level = 1;
    // An address, or "none"; empty for the embedded server.
    std::string server;
    // The `server` is the game's own, run in another process by a test, which answers however slowly a busy machine
    // runs it: the clock waits for it as for the embedded one.
    bool isOwnServer = false;
    // Runs on each new world before the game starts: the place to override an asset or a preference.
    std::function<void()> prepare;
};

struct BotResult {
    bool won = false;
    int movesLeft = 0;
};

class Driver {
public:
    enum class Exit { Quit, Kill };

    // Runs start-up until the main menu is up.
    explicit Driver(DriveOptions options = {});
    ~Driver();

    // Ends the game and starts it again on the same data. In between there is no world: `whileClosed` may move the
    // clock, change files or run another driver.
    void Restart(Exit exit = Exit::Quit, const std::function<void()>& whileClosed = {});

    // From now on `wrapper` stands in for each frame, and must run the one it is given: for whoever times or draws
    // them.
    using FrameWrapper = std::function<void(const std::function<void()>& frame)>;
    void WrapFrames(FrameWrapper wrapper) { _wrapper = std::move(wrapper); }

    void Frame();
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double timeoutSeconds = 120);
    // In a level, runs until the board is at rest and a tap on any cell would reach it, or a screen, the options panel
    // or a tutorial waits for a tap; elsewhere, until something can be tapped.
    void Settle();
    // Waits for the server's first answers, and backs out of whatever opens by itself, until the home page stays clear.
    void ReachHome();

    // By a name from Buttons. Gives why the widget did nothing with the tap, if it refused it.
    ui::Refusal Tap(const std::string& widget);
    void TapCell(GridIndex cell);
    // Points are pixels from the top left of the window.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Press(Key key);
    void SetPaused(bool paused);

    // These leave whatever is going on, load the level, and run until it takes input.
    void Start(int level);
    void StartFile(const std::filesystem::path& file);
    void StartText(const std::string& levelText, const std::string& name = "level");
    // Plays the running level by taps, without power-ups or continues, until the screen that ends it waits for a tap.
    BotResult Bot();
    // The same, but only until the level is decided: before the bonus, or the offer of more moves.
    BotResult BotMoves();

    // One tap of the running tutorial: on what the hand points at, else on its button, else on what it has raised.
    void FollowTutorial();
    // Follows it to its end.
    void FinishTutorial();
    // Counts the tutorials of the player's present level as done, and stops one that is running.
    void SkipTutorials();

    void Shot(const std::filesystem::path& file);

    std::vector<std::string> Buttons() const;
    bool CanTap(const std::string& widget) const;
    std::vector<std::string> OpenScreens() const;
    bool IsInLevel() const;
    bool IsTutorialRunning() const;

    const DriveOptions& Options() const { return _options; }
    VirtualClock& Clock() { return _clock; }
    ServerChoice& Server() { return *_server; }

private:
    void Boot(const std::string& server);
    void ShutDown(Exit exit);
    void LeaveLevel();
    void Load(int level);
    bool BoardTakesInput() const;
    bool WaitsForTap(const std::vector<std::string>& buttons) const;
    bool TryMove(GridIndex cell);
    void Pointer(RawInput::Type type, Vec2 pointInPlayArea);
    void Click(Vec2 pointInPlayArea);

    DriveOptions _options;
    std::optional<TemporaryFolder> _temporary;
    std::optional<DataFolder> _data;
    VirtualClock _clock;
    std::optional<World> _world;
    std::optional<ServerChoice> _server;
    std::shared_ptr<void> _vouchedFor;  // Of PeersInProcess, for an own server elsewhere.
    std::unique_ptr<FrameCapture> _capture;
    FrameWrapper _wrapper;
    bool _levelsOverridden = false;
};

}  // namespace yumbo
