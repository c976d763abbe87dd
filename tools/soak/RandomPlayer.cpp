/*
 * Chooses one action at a time and returns it as a description and a function, so that a caller
 * can log it before it happens. The random draws are made while choosing, and the function only
 * carries out the result. Choose deals first with a requested quit, the server and the tutorial,
 * and then picks a habit by weight. Each action must be performed before the next is chosen, since
 * the choice looks at the running game and DisturbServer has already noted the server's new state.
 * The functions hold the player's address, so it must outlive them.
 */
#include "soak/RandomPlayer.h"

#include <fmt/core.h>

#include "drive/MovePlanner.h"
#include "engine/core/Device.h"
#include "engine/host/Letterbox.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/TextField.h"

namespace yumbo::soak {
namespace {

// FillField takes the second entry by its index as the address for mail fields, so it must keep
// its place.
constexpr const char* kTexts[] = {
    "Ann Lee", "ann@example.org",   "BOT00001",       "Sample",   "سلام دنیا 12", "你好",
    " ",       "{0} %s \\ / & ? #", "<b><size=900%>", "\xFF\xC3", "999999999999", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "  Ann  ", "\u202eAnn",         "Ann\u200b",      "Ann\tLee", "😀👍🏽",       "Ann\nLee"};
constexpr double kWaits[] = {0.02, 0.05, 0.1, 0.2, 0.2, 0.4, 0.4, 0.7, 1, 2};
// Zero fills two of the eight places. The last entry is negative and moves the clock by minus an
// hour and a half.
constexpr double kMinutesAway[] = {0, 0, 1, 35, 5 * 60, 25 * 60, 8 * 24 * 60, -90};
constexpr HttpStatusCode kFailures[] = {HttpStatusCode::InternalServerError, HttpStatusCode::ServiceUnavailable,
                                        HttpStatusCode::Unauthorized, HttpStatusCode::NotFound};

}  // namespace

// The seed is inverted so that these draws do not repeat those of Scenario and Lies, which start
// from the seed itself. A draw that is added, removed or moved changes what a seed plays from
// there on.
RandomPlayer::RandomPlayer(Driver& game, const Scenario& scenario)
    : _game(game), _network(scenario.network), _chance(~scenario.options.seed) {}

RandomPlayer::Action RandomPlayer::Choose() {
    if (World::Current().IsQuitRequested()) return Restart();
    // Stops the server with the first choice, and again after each Restart, which marks it as
    // running.
    if (_network == Network::Down && _isServerRunning) return DisturbServer();
    if (_network == Network::Flapping && _chance.OneIn(40)) return DisturbServer();
    if (_game.IsTutorialRunning() && _chance.OneIn(3)) return FollowTutorial();

    struct Habit {
        Action (RandomPlayer::*choose)();
        int weightInMenus;
        int weightOnBoard;
    };
    // Both columns add up to 2000, so a good move has 900 in 2000, or 45 percent, on the board,
    // and a restart 1 in 1000 in the menus. A weight of 0 keeps the board habits out of the menus.
    constexpr Habit kHabits[] = {{&RandomPlayer::TapWidget, 1100, 70}, {&RandomPlayer::TapAnywhere, 100, 40},
                                 {&RandomPlayer::TapAnyCell, 0, 400},  {&RandomPlayer::MakeGoodMove, 0, 900},
                                 {&RandomPlayer::Drag, 80, 20},        {&RandomPlayer::PressKey, 120, 10},
                                 {&RandomPlayer::Wait, 450, 400},      {&RandomPlayer::Settle, 130, 150},
                                 {&RandomPlayer::Pause, 18, 9},        {&RandomPlayer::Restart, 2, 1}};
    // A screen open over the board counts as a menu.
    const bool isOnBoard = _game.IsInLevel() && _game.OpenScreens().empty();
    return (this->*_chance.PickByWeight(kHabits, isOnBoard ? &Habit::weightOnBoard : &Habit::weightInMenus).choose)();
}

RandomPlayer::Action RandomPlayer::TapWidget() {
    const auto widgets = ui::ReachableWidgets();
    if (widgets.empty()) return Wait();
    // The way into a level is one button among many, but half of the game lies behind it.
    auto widget = std::ranges::find_if(widgets, [](const auto& found) { return found.name.ends_with("/Play"); });
    // Without the lucky draw any widget may come up, Play included: among ten widgets its chance
    // is 1/5 + 4/5 * 1/10, or 28 percent. The index relies on Range leaving out its upper end.
    if (widget == widgets.end() || !_chance.OneIn(5))
        widget = widgets.begin() + _chance.Range(0, static_cast<int>(widgets.size()));

    // The widget's point counts from the corner of the play area, while TapAt takes one in the
    // whole window.
    const Vec2 point = widget->point + PlayArea(_game.Options().size).min;
    if (const auto* field = widget->node->Get<ui::TextField>()) {
        return FillField(widget->name, point, field->GetContent() == ui::TextField::Content::Password);
    }
    return {"tap " + widget->name, [=, this] { _game.TapAt(point); }};
}

// A password field gets kPassword, always typed, which is the text LogWatch looks for in the log.
// A field with "mail" in its name gets a proper address three times in four, as random text would
// seldom get a form any further.
RandomPlayer::Action RandomPlayer::FillField(const std::string& name, Vec2 point, bool isPassword) {
    const bool wantsAddress = name.find("mail") != std::string::npos && !_chance.OneIn(4);
    const std::string text = isPassword ? kPassword : wantsAddress ? kTexts[1] : _chance.Pick(kTexts);
    const bool isPasted = !isPassword && _chance.OneIn(3);
    // Then on to the next field, or off with the form.
    constexpr Key kLeavings[] = {Key::None, Key::None, Key::None, Key::None, Key::None, Key::Tab, Key::Enter};
    // Five of the seven entries press nothing and leave the field as it is.
    const Key leaving = _chance.Pick(kLeavings);
    return {fmt::format("tap {}, {} {}{}", name, isPasted ? "paste" : "type", text,
                        leaving == Key::Tab     ? ", tab"
                        : leaving == Key::Enter ? ", enter"
                                                : ""),
            [=, this] {
                _game.TapAt(point);
                // What is typed or pasted next then replaces the old content instead of adding to
                // it.
                _game.Press(Key::SelectAll);
                if (isPasted) {
                    Paste(text);
                } else {
                    _game.Type(text);
                }
                if (leaving != Key::None) _game.Press(leaving);
            }};
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 size = _game.Options().size;
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
    // again.
    return {std::floor(_chance.Range(0.0f, size.x)), std::floor(_chance.Range(0.0f, size.y))};
}

RandomPlayer::Action RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    return {fmt::format("tap at {} {}", point.x, point.y), [=, this] { _game.TapAt(point); }};
}

RandomPlayer::Action RandomPlayer::TapAnyCell() {
    const GridIndex cell{_chance.Range(1, 10), _chance.Range(1, 10)};
    return {fmt::format("cell {} {}", cell.x, cell.y), [=, this] { _game.TapCell(cell); }};
}

// Plans on the board as it is now, which is why the action has to be performed before the next
// frame. Without a board, on a locked one or with no move to make, it waits instead.
RandomPlayer::Action RandomPlayer::MakeGoodMove() {
    const auto board = BoardView::Capture();
    if (!board || board->locked) return Wait();
    const auto moves = RankMoves(*board);
    if (moves.empty()) return Wait();
    const GridIndex cell = moves.front();
    return {fmt::format("cell {} {}", cell.x, cell.y), [=, this] { _game.TapCell(cell); }};
}

RandomPlayer::Action RandomPlayer::FollowTutorial() {
    return {"follow the tutorial", [this] { _game.FollowTutorial(); }};
}

RandomPlayer::Action RandomPlayer::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    return {fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y), [=, this] { _game.Drag(from, to); }};
}

RandomPlayer::Action RandomPlayer::PressKey() {
    struct Press {
        const char* name;
        Key key;
        int weight;
    };
    constexpr Press kPresses[] = {
        {"back", Key::Back, 12},      {"enter", Key::Enter, 4},         {"tab", Key::Tab, 2},
        {"backtab", Key::BackTab, 1}, {"backspace", Key::Backspace, 1}, {"paste", Key::Paste, 2}};
    const Press& press = _chance.PickByWeight(kPresses, &Press::weight);
    // The function is called after this one has returned and its table is gone, so it takes the
    // key by value.
    if (press.key != Key::Paste) return {press.name, [key = press.key, this] { _game.Press(key); }};

    // Now and then more than any field takes.
    constexpr int kLongPaste = 40;
    std::string text = _chance.Pick(kTexts);
    if (_chance.OneIn(3)) {
        // Gives 41 texts joined by spaces; the description states only their size.
        for (int copy = 0; copy < kLongPaste; ++copy) text += " " + std::string(_chance.Pick(kTexts));
    }
    return {fmt::format("paste {} bytes", text.size()), [=, this] { Paste(text); }};
}

void RandomPlayer::Paste(const std::string& text) {
    Device::SetClipboard(text);
    _game.Press(Key::Paste);
}

RandomPlayer::Action RandomPlayer::Wait() {
    constexpr double kLongWait = 35;
    const double seconds = _chance.OneIn(200) ? kLongWait : _chance.Pick(kWaits);
    return {fmt::format("wait {}", seconds), [=, this] { _game.Wait(seconds); }};
}

RandomPlayer::Action RandomPlayer::Settle() {
    return {"settle", [this] { _game.Settle(); }};
}

// The clock skips while the game is paused, so that the game finds the time gone when it resumes.
RandomPlayer::Action RandomPlayer::Pause() {
    const double minutes = _chance.Pick(kMinutesAway);
    return {fmt::format("pause for {} minutes", minutes), [=, this] {
                _game.SetPaused(true);
                _game.Clock().Skip(TimeSpan::FromMinutes(minutes));
                _game.SetPaused(false);
            }};
}

RandomPlayer::Action RandomPlayer::Restart() {
    const bool isKill = _chance.OneIn(2);
    const double minutes = _chance.Pick(kMinutesAway);
    return {fmt::format("{} and start again after {} minutes", isKill ? "kill" : "quit", minutes), [=, this] {
                _game.Restart(isKill ? Driver::Exit::Kill : Driver::Exit::Quit,
                              [&] { _game.Clock().Skip(TimeSpan::FromMinutes(minutes)); });
                // Set only once the restart is done. On a network that is down, the next Choose
                // then stops the server again.
                _isServerRunning = true;
            }};
}

RandomPlayer::Action RandomPlayer::DisturbServer() {
    // Only a running server on a flapping network can answer with failures; half of its
    // disturbances do that and leave it running.
    if (_network == Network::Flapping && _isServerRunning && _chance.OneIn(2)) {
        const HttpStatusCode status = _chance.Pick(kFailures);
        const int times = _chance.Range(1, 4);
        return {fmt::format("the server answers {} requests with {}", times, static_cast<int>(status)),
                [=] { ServerChoice::Controls().Fail("", status, times); }};
    }
    // Flipped while choosing, not while performing, so an action that was dropped would leave the
    // flag wrong.
    _isServerRunning = !_isServerRunning;
    if (_isServerRunning) return {"the server starts", [this] { _game.Server().Start(); }};
    return {"the server stops", [this] { _game.Server().Stop(); }};
}

}  // namespace yumbo::soak
