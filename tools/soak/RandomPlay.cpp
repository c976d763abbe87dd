/*
 * Launches the game in the scenario that follows from the seed, then lets a RandomPlayer choose
 * actions and performs them one by one, with checks after each. A failed check throws, and
 * Run::Play turns the exception into the report's fault, together with the scenario and the latest
 * actions. The search for leaked secrets comes once at the end, over all log entries kept until
 * then.
 */
#include "soak/RandomPlay.h"

#include <deque>

#include <fmt/format.h>

#include "drive/BoardView.h"
#include "drive/TamperedServer.h"
#include "engine/gfx/FrameBuilder.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "soak/Garble.h"
#include "soak/LogWatch.h"
#include "soak/RandomPlayer.h"

namespace yumbo::soak {
namespace {

constexpr size_t kActionsRemembered = 25;
constexpr int kActionsBetweenDrawings = 10;
// Having buttons is not enough: one of them must lead somewhere.
constexpr int kMostActionsInOnePlace = 500;

// Both callbacks hold copies of one lambda, and the shared pointer makes them draw from a single
// sequence. About one text in three is spoiled; an empty one is left alone.
TamperedServer::Tampering Lies(uint64_t seed) {
    const auto lie = [chance = std::make_shared<Chance>(seed)](std::string& text) {
        if (!text.empty() && chance->OneIn(3)) text = Garble(text, *chance);
    };
    return {[lie](const server::Request&, server::Reply& reply) { lie(reply.body); }, lie};
}

class Run {
public:
    explicit Run(const PlayOptions& options) : _options(options), _scenario(options.seed), _log(_scenario.network) {}

    PlayReport Play() {
        try {
            Launch();
            RandomPlayer player(*_game, _scenario);
            while (_report.actions < _options.actions) Perform(player.Choose());
            _game->Settle();
            if (const auto leak = _log.FindLeak()) throw DriveError("A secret is in the log: " + *leak);
        } catch (const std::exception& fault) {
            _report.fault = fmt::format("{}\n{}\n  {}", fault.what(), _scenario.ToString(), fmt::join(_recent, "\n  "));
        }
        // Also after a fault, to show where it ended. There is no game if its construction threw.
        if (_game && !_options.picture.empty()) _game->Shot(_options.picture);
        return _report;
    }

private:
    void Launch() {
        if (_options.trace) _options.trace(_scenario.ToString());
        DriveOptions options = _scenario.options;
        if (_scenario.network == Network::Lying) {
            options.server = "none";
            options.prepare = [this] { TamperedServer::Connect(_liar, Lies(_options.seed)); };
        }
        _game.emplace(options);
        Service<IPlayerProfile>().AddCoin(_scenario.extraCoins);
    }

    // Names where the player is: 12 moves, one open screen A and the tutorial give "12 moves > A >
    // tutorial". A changed move count therefore makes a new place.
    std::string Place() const {
        std::vector<std::string> parts = _game->OpenScreens();
        if (_game->IsTutorialRunning()) parts.emplace_back("tutorial");
        const auto board = BoardView::Capture();
        parts.insert(parts.begin(), board ? fmt::format("{} moves", board->moves) : "home");
        return fmt::to_string(fmt::join(parts, " > "));
    }

    void Perform(const RandomPlayer::Action& action) {
        // Recorded before it is performed, so a fault lists the action that led to it. The place
        // is still the one before the action.
        _recent.push_back(fmt::format("{:>6}  {:<50}  {}", ++_report.actions, _place, action.description));
        if (_recent.size() > kActionsRemembered) _recent.pop_front();
        if (_options.trace) _options.trace(_recent.back());

        action.perform();
        if (_report.actions % kActionsBetweenDrawings == 0) FrameBuilder().Build();

        for (const std::string& screen : _game->OpenScreens()) _report.screens.insert(screen);
        // Repeated after each action, because a token may be replaced later and the old one must
        // not be in the log either.
        _log.NoteSecrets();
        if (const auto error = _log.FirstError()) throw DriveError("Logged: " + *error);
        // exchange returns the old place, and the right side is a reference that is read only in
        // the comparison, when it holds the new one. After an arrival at action 100, the run may
        // stay through action 600 and faults at 601.
        if (std::exchange(_place, Place()) != _place) _arrival = _report.actions;
        if (_report.actions - _arrival > kMostActionsInOnePlace) throw DriveError("No way out of: " + _place);
    }

    const PlayOptions& _options;
    const Scenario _scenario;
    // Made before the game, so that it hears the launch, and after _scenario, whose network it
    // needs.
    LogWatch _log;
    std::optional<TamperedServer> _liar;
    std::optional<Driver> _game;
    PlayReport _report;
    std::deque<std::string> _recent;
    std::string _place = "home";
    int _arrival = 0;  // the action that led there
};

}  // namespace

PlayReport PlayAtRandom(const PlayOptions& options) { return Run(options).Play(); }

}  // namespace yumbo::soak
