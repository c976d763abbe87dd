/*
 * Turns a line of text into a call on the driver, and what comes of it into JSON. Answer hands the
 * line to Run, which reads the command word through Arguments and then the values it needs, in the
 * order in which they stand. A std::exception on the way becomes an answer with "ok" false, so
 * that a bad line does not end the session. Commands with nothing to tell give an empty object, to
 * which only "ok" is added.
 */
#include "drive/Protocol.h"

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/BoardView.h"
#include "drive/Gallery.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Inspect.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IVantoGameManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// In seconds, about 115 days.
constexpr double kLongestWait = 1e7;

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> keys{
        {"tab", Key::Tab},   {"backtab", Key::BackTab}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right},     {"home", Key::Home},           {"end", Key::End},
        {"copy", Key::Copy}, {"cut", Key::Cut},         {"paste", Key::Paste},         {"selectall", Key::SelectAll}};
    const auto known = keys.find(name);
    if (known == keys.end()) throw DriveError("Unknown key: " + name);
    return known->second;
}

class Arguments {
public:
    explicit Arguments(const std::string& line) : _in(line) {}

    template <class T>
    T Next() {
        T value{};
        // Reads up to where the value ends, not the word: "12x" read as an int gives 12 and leaves
        // "x" for the next read.
        if (!(_in >> value)) throw DriveError("An argument is missing or malformed");
        return value;
    }
    // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
    // would have no fixed order.
    Vec2 NextPoint() { return {Next<float>(), Next<float>()}; }
    // The rest of the line, spaces and all.
    std::string Rest() {
        std::string rest;
        // Drops the one space after the command and keeps any further ones. A line that ends
        // there, with or without that space, throws, so the result is not empty.
        if (!std::getline(_in.ignore(), rest)) throw DriveError("An argument is missing");
        return rest;
    }

private:
    std::istringstream _in;
};

Json Describe(const std::optional<ItemData>& item) {
    if (!item) return nullptr;
    return {{"type", ItemTypeName(item->ItemType())}, {"sub", item->ItemSubType()}};
}

Json Describe(const std::optional<BoardView>& board) {
    // Null when no board is in play, so the "board" field is there in each state.
    if (!board) return nullptr;
    Json goals = Json::array();
    // emplace_back returns the element just added, so "left" goes into the same object as the
    // goal's type and sub-type.
    for (const GoalView& goal : board->goals) goals.emplace_back(Describe(goal.item))["left"] = goal.left;
    Json cells = Json::array();
    for (const CellView& cell : board->cells) {
        cells.push_back({{"x", cell.at.x},
                         {"y", cell.at.y},
                         {"inside", Describe(cell.inside)},
                         {"fill", Describe(cell.fill)},
                         {"transparent", Describe(cell.transparent)},
                         {"lock", Describe(cell.lock)}});
    }
    return {{"moves", board->moves},
            {"score", board->score},
            {"locked", board->locked},
            {"goals", goals},
            {"cells", cells}};
}

Json State(const Driver& driver) {
    const auto& profile = Service<IPlayerProfile>();
    const EGameState game = Service<IVantoGameManager>().GameState();
    // Every state other than these two is told as "Loading".
    return {{"game", game == EGameState::Home       ? "Home"
                     : game == EGameState::GamePlay ? "GamePlay"
                                                    : "Loading"},
            {"screens", driver.OpenScreens()},
            {"tutorial", driver.IsTutorialRunning()},
            {"level", profile.GetCurrentLevel()},
            {"coins", profile.CoinCount()},
            {"lives", profile.HeartCount()},
            {"buttons", driver.Buttons()},
            {"texts", ui::VisibleTexts()},
            {"errors", Log::ErrorCount()},
            {"board", Describe(BoardView::Capture())}};
}

void Start(Driver& driver, const std::string& what) {
    // At most eight digits, up to 99999999, so stoi cannot overflow. Anything else, such as "-5"
    // or a longer number, is taken as a file.
    const bool isNumber = !what.empty() && what.size() < 9 && what.find_first_not_of("0123456789") == std::string::npos;
    isNumber ? driver.Start(std::stoi(what)) : driver.StartFile(what);
}

// Gives the fields of the answer besides "ok".
Json Run(Driver& driver, const std::string& line) {
    Arguments in(line);
    const auto command = in.Next<std::string>();
    if (command == "state") return State(driver);
    if (command == "bot") {
        const BotResult result = driver.Bot();
        return {{"won", result.won}, {"movesLeft", result.movesLeft}};
    }
    if (command == "gallery") {
        // Rest() insists on a folder, so a gallery asked for here is always drawn.
        const GalleryReport report = WriteGallery(driver, in.Rest());
        return {{"screens", report.screens}, {"problems", report.problems}};
    }
    if (command == "wait") {
        const auto seconds = in.Next<double>();
        if (seconds < 0 || seconds > kLongestWait) throw DriveError("That is no time to wait");
        driver.Wait(seconds);
    } else if (command == "settle") {
        driver.Settle();
    } else if (command == "tap") {
        // A refused tap is not an error: the answer still has "ok" true, and the client has to
        // look for "refused".
        if (const ui::Refusal refusal = driver.Tap(in.Rest()); refusal != ui::Refusal::None)
            return {{"refused", refusal == ui::Refusal::Run ? "run" : "arriving"}};
    } else if (command == "cell") {
        driver.TapCell({in.Next<int>(), in.Next<int>()});
    } else if (command == "drag") {
        // The first point is read into a variable because two reads within one call could happen
        // in either order.
        const Vec2 from = in.NextPoint();
        driver.Drag(from, in.NextPoint());
    } else if (command == "type") {
        driver.Type(in.Rest());
    } else if (command == "enter" || command == "back") {
        driver.Press(command == "enter" ? Key::Enter : Key::Back);
    } else if (command == "key") {
        driver.Press(KeyNamed(in.Next<std::string>()));
    } else if (command == "paste") {
        // The clipboard has to be filled before the key is pressed, which pastes what it holds.
        Device::SetClipboard(in.Rest());
        driver.Press(Key::Paste);
    } else if (command == "pause" || command == "resume") {
        driver.SetPaused(command == "pause");
    } else if (command == "start") {
        Start(driver, in.Rest());
    } else if (command == "shot") {
        driver.Shot(in.Rest());
    } else {
        // Thrown before anything is done, so a mistyped command leaves the game as it was.
        throw DriveError("Unknown command: " + command);
    }
    return Json::object();
}

}  // namespace

std::string Answer(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        answer.update(Run(driver, line));
    } catch (const std::exception& error) {
        // Replaces the whole object, so an answer has either the command's fields or an error.
        // What the command did before it threw is not undone.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return json::Print(answer);
}

}  // namespace yumbo
