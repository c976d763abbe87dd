// The driver's life cycle, its clock and its plain input.
#include "drive/Driver.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "engine/host/FrameCapture.h"
#include "engine/host/Letterbox.h"
#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "online/transport/PeersInProcess.h"
#include "player/api/ILocalizeDetect.h"
#include "player/profile/PlayerProfile.h"

namespace yumbo {
namespace {

// With the press and the release, a drag takes 14 frames.
constexpr int kDragFrames = 12;

}  // namespace

// Settles the data folder first, since both the optional preparing run and the real start use it.
// `level` has an effect only on an empty folder; existing saves win.
Driver::Driver(DriveOptions options) : _options(std::move(options)), _clock(_options.time) {
    if (_options.isOwnServer) _vouchedFor = PeersInProcess::Vouch(_options.server);
    // The driver owns the temporary folder, so its data outlasts a Restart.
    if (_options.data.empty()) _options.data = _temporary.emplace().Path();
    _data.emplace(_options.data);
    if (_options.level > 1 && std::filesystem::is_empty(_options.data)) {
        // A short offline run writes the saves, so that the real one starts as it would for such a player.
        const auto prepare = std::exchange(_options.prepare, {});
        // `prepare` has been taken out of the options, so the caller's hook does not run on this
        // passing world.
        Boot("none");
        dynamic_cast<PlayerProfile&>(Service<IPlayerProfile>()).SkipToLevel(_options.level);
        ShutDown(Exit::Quit);
        _options.prepare = prepare;
    }
    Boot(_options.server);
}

Driver::~Driver() { ShutDown(Exit::Quit); }

// The order matters: the world exists before the server choice and `prepare`, and `prepare` runs
// before the game starts, so its overrides are there during start-up. Time comes from the virtual
// clock with no local offset, which keeps the machine's clock and time zone out of a run.
void Driver::Boot(const std::string& server) {
    _world.emplace(Environment{.dataFolder = _data->Path(),
                               .seed = _options.seed,
                               .utcNow = _clock.Reader(),
                               .localOffset = TimeSpan{},
                               .screenSize = PlayArea(_options.size).Size()});
    _server.emplace(server);
    if (_options.prepare) _options.prepare();
    StartGame();
    WaitUntil(HasGameStarted, "the main menu");
    if (_options.language) Service<ILocalizeDetect>().SetCurrentLanguage(*_options.language);
}

// Takes things down in the reverse order of Boot. Kill differs only in skipping the world's Quit.
// It may run with no world, as when the driver is destroyed after `whileClosed` threw.
void Driver::ShutDown(Exit exit) {
    if (_world && exit == Exit::Quit) _world->Quit();
    _capture.reset();
    _world.reset();
    _server.reset();
}

void Driver::Restart(Exit exit, const std::function<void()>& whileClosed) {
    ShutDown(exit);
    if (whileClosed) whileClosed();
    // The language option is for the first start; forcing it again would override a choice made in
    // the game since.
    _options.language.reset();
    Boot(_options.server);
}

// A wrapper that does not run `frame` stops the clock, while WaitUntil goes on counting towards
// its timeout.
void Driver::Frame() {
    const auto frame = [this] { _clock.Step(*_world); };
    _wrapper ? _wrapper(frame) : frame();
}

// Rounds to whole frames: at 60 a second, 0.5 s is 30 frames and 0.005 s is none.
void Driver::Wait(double seconds) {
    for (auto frames = std::llround(seconds / VirtualClock::kFrame); frames > 0; --frames) Frame();
}

// Seconds here are frames of game time, not real time. The condition is tested before the first
// frame, so one that already holds costs nothing, and again before the timeout, so the last frame
// still counts.
void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double timeoutSeconds) {
    for (double waited = 0; !condition(); waited += VirtualClock::kFrame) {
        if (waited >= timeoutSeconds) throw DriveError(fmt::format("Waited {} s for {}", timeoutSeconds, what));
        Frame();
    }
}

// Each event gets a frame of its own, so the game sees a press and its release in separate frames.
void Driver::Pointer(RawInput::Type type, Vec2 pointInPlayArea) {
    Input::Push({.type = type, .position = pointInPlayArea});
    Frame();
}

void Driver::Click(Vec2 pointInPlayArea) {
    Pointer(RawInput::Type::PointerDown, pointInPlayArea);
    Pointer(RawInput::Type::PointerUp, pointInPlayArea);
}

ui::Refusal Driver::Tap(const std::string& widget) {
    // A button that waits for its screen to come in is tapped once it has, as a player would: for a second at most.
    // One that waits for the player to pause a run of quick taps is tapped at once, and the tap carries on the run.
    constexpr int kFramesToArrive = 60;
    auto found = ui::FindReachable(widget, ui::Reach::PastAPause);
    // Waits only while some widget is held back, so a misspelt name usually fails at once.
    for (int frame = 0; !found && frame < kFramesToArrive && ui::IsAnyHeldBack(); ++frame) {
        Frame();
        found = ui::FindReachable(widget, ui::Reach::PastAPause);
    }
    if (!found) throw DriveError(fmt::format("Cannot tap {}; within reach: {}", widget, fmt::join(Buttons(), ", ")));
    const Ref<Node> node = found->node;
    Click(found->point);
    // The click has run two frames, in which the widget may have gone; with no node or no control,
    // the tap counts as not refused.
    const auto* control = node ? node->Get<ui::Control>() : nullptr;
    return control ? control->LastRefusal() : ui::Refusal::None;
}

// Turns a window point into a play area point: with the area's corner at (0, 60), (100, 200)
// becomes (100, 140).
void Driver::TapAt(Vec2 point) { Click(point - PlayArea(_options.size).min); }

void Driver::Drag(Vec2 from, Vec2 to) {
    const Vec2 corner = PlayArea(_options.size).min;
    Pointer(RawInput::Type::PointerDown, from - corner);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Frame 3 of 12 is a quarter of the way, and the last move lands on `to`, so the release
        // adds no movement. The cast prevents integer division.
        Pointer(RawInput::Type::PointerMove, Lerp(from, to, static_cast<float>(frame) / kDragFrames) - corner);
    }
    Pointer(RawInput::Type::PointerUp, to - corner);
}

void Driver::Type(const std::string& text) {
    Input::Push({.type = RawInput::Type::Text, .text = text});
    Frame();
}

void Driver::Press(Key key) {
    Input::Push({.type = RawInput::Type::KeyDown, .key = key});
    Frame();
}

void Driver::SetPaused(bool paused) { _world->SetPaused(paused); }

void Driver::Shot(const std::filesystem::path& file) {
    // Made at the first shot and dropped by ShutDown, so a restarted game gets a new one.
    if (!_capture) _capture = std::make_unique<FrameCapture>();
    _capture->SavePng(file);
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const auto& widget : ui::ReachableWidgets()) names.push_back(widget.name);
    return names;
}

// Looks once, without Tap's wait for a screen to come in, so Tap may succeed where this gives
// false.
bool Driver::CanTap(const std::string& widget) const { return ui::FindReachable(widget).has_value(); }
std::vector<std::string> Driver::OpenScreens() const { return Screens().OpenScreens(); }
bool Driver::IsInLevel() const { return Service<IVantoGameManager>().GameState() == EGameState::GamePlay; }
bool Driver::IsTutorialRunning() const { return Service<ITutorialManager>().IsTutorialRuning(); }

}  // namespace yumbo
