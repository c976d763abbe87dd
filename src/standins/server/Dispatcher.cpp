/*
 * Runs all work on the realm through Transact, which opens it on first use, catches up on chores
 * and then commits the work. Handlers come in through Attempt, which turns exceptions into
 * statuses. A request that needs slow work leaves by a thrown Postponed, waits in a queue, and is
 * run again from the start once the result is there. The queue, the turns and the counters have no
 * lock, as they belong to the server's thread.
 */
#include "standins/server/Dispatcher.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "online/api/RealTimeMessage.h"
#include "standins/server/api/Router.h"
#include "standins/server/api/TeamChannel.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/Samples.h"
#include "standins/server/store/Schema.h"

namespace yumbo::server {
namespace {

std::unique_ptr<Realm> OpenRealm(const ServerSettings& settings, const std::filesystem::path& file) {
    auto realm = std::make_unique<Realm>(settings, Database(file));
    realm->db.Transact([&] {
        // Seeding shares the transaction that creates the tables, so a failed seed leaves no empty
        // tables behind to pass for a finished database.
        if (CreateTables(realm->db)) samples::Seed(*realm);
    });
    return realm;
}

}  // namespace

Dispatcher::Dispatcher(ServerOptions options) : _options(std::move(options)) {}

// Defined here because the header only declares Router and Realm, and unique_ptr needs the whole
// type to delete it.
Dispatcher::~Dispatcher() = default;

void Dispatcher::Open() {
    const ServerSettings settings = ServerSettings::Load(_options.assetFolder);
    const std::filesystem::path file = _options.dataFolder / "server.db";
    if (std::filesystem::create_directories(_options.dataFolder)) {
        // Only a folder made just now is restricted to its owner; one that existed keeps its
        // permissions.
        std::filesystem::permissions(_options.dataFolder, std::filesystem::perms::owner_all);
    }
    _router = std::make_unique<Router>();
    try {
        _realm = OpenRealm(settings, file);
    } catch (const DatabaseError& error) {
        // Only damage leads to a fresh database. Any other error passes on with _realm still null,
        // so the next call tries to open again.
        if (!error.isDamaged) throw;
        Log::Warning("{}. It is set aside, and the server starts afresh.", error.what());
        files::SetAside(file);
        _realm = OpenRealm(settings, file);
    }
}

void Dispatcher::Commit(const std::function<void()>& work) {
    try {
        _realm->db.Transact([&] {
            work();
            const DateTime nextWeek = chat::KeepWeek(*_realm);
            // The earlier of the next chore and the next week: with a chore in three days and the
            // week's turn in five, it is three; without a chore it is five.
            _nextWorkTicks = std::min(samples::NextChoreTime(*_realm).value_or(nextWeek), nextWeek).ticks;
        });
    } catch (...) {
        // What was gathered for delivery tells of changes that have been undone. Hence Deliver
        // comes only after the transaction has succeeded.
        _realm->presence.Discard();
        throw;
    }
    _realm->presence.Deliver();
}

void Dispatcher::Transact(const std::function<void(Realm&)>& work) {
    const bool isFirst = !_realm;
    if (isFirst) Open();
    _realm->now = _options.utcNow();
    // Clears the results that an earlier request left, since Serve's pointer to them must not
    // outlast its request.
    _realm->slow.Serve(nullptr);
    // Should catching up fail, it is not tried again on every tick.
    if (isFirst || _realm->now.ticks >= _nextWorkTicks) {
        _nextWorkTicks = DateTime::kMaxTicks;
        // The chores have a transaction of their own, so that a refusal of the work after them
        // does not undo them.
        Commit([this] {
            while (samples::DoNextChore(*_realm)) {
            }
        });
    }
    Commit([&] { work(*_realm); });
}

std::int64_t Dispatcher::TakeWork() { return _realm ? _realm->db.TakeWork() : 0; }

// Postponed has to pass through here uncaught to reach Serve, so it must not derive from
// std::exception.
Status Dispatcher::Attempt(const std::function<void(Realm&)>& work) {
    try {
        Transact(work);
        return Status::OK;
    } catch (const Refusal& refusal) {
        return refusal.status;
    } catch (const JsonError&) {
        return Status::BadRequest;
    } catch (const std::exception& error) {
        Log::Error("Local server: {}", error.what());
        return Status::InternalServerError;
    }
}

void Dispatcher::FailIfAsked(const Request& request) {
    for (Failure& failure : _failures) {
        // An entry is used up by its matches: with the prefix "shop" and times 2, two requests to
        // "/shop" fail and the third is answered.
        if (failure.times == 0 || !request.target.starts_with('/' + failure.pathPrefix)) continue;
        --failure.times;
        throw Refusal{failure.status};
    }
}

// A request with the results of the slow work that it has needed so far.
struct Dispatcher::Pending {
    Request request;
    Respond respond;
    SlowWork::Results done = {};
};

void Dispatcher::OnRequest(const Request& request, Respond respond) {
    Serve(std::make_shared<Pending>(request, std::move(respond)));
}

// Each round either answers or adds one result to `done`. A request that needs a check and then a
// hash runs three times: twice it stops at the missing result, and the third time it finds both.
void Dispatcher::Serve(std::shared_ptr<Pending> pending) {
    // A request asks for no more than a password check or a hash.
    constexpr std::size_t kMostSlowWork = 4;
    Reply reply;
    Status status = Status::OK;
    try {
        status = Attempt([&](Realm& realm) {
            realm.slow.Serve(&pending->done);
            // Asked in the first round only, so that a request run again does not use up a second
            // failure.
            if (pending->done.empty()) FailIfAsked(pending->request);
            reply = _router->Answer(realm, pending->request);
        });
    } catch (Postponed& postponed) {
        if (pending->done.size() >= kMostSlowWork) {
            Log::Error("Local server: {} asks for slow work without end", pending->request.target);
            return pending->respond({Status::InternalServerError});
        }
        // Read before the next line moves `postponed` away.
        const std::optional<int> ahead = postponed.ahead;
        // This may run on another thread. It writes to `done` without a lock, which holds as long
        // as the server's thread leaves the request alone until the work is over.
        auto work = [pending, postponed = std::move(postponed)] { pending->done[postponed.key] = postponed.work(); };
        if (!_offload) {
            work();
            return Serve(std::move(pending));
        }
        Record(SlowWorkStep::Waits, pending->request);
        const std::string& address = pending->request.peer;
        // An address holds one turn however many pieces it has waiting; NextAhead renews it while
        // more are left.
        if (ahead && std::ranges::find(_aheadTurns, address) == _aheadTurns.end()) _aheadTurns.push_back(address);
        _waiting.push_back({++_queued, ahead, std::move(work), std::move(pending)});
        return HandOn();
    }
    // The reply may be filled although the commit then failed, so it is sent only with an OK
    // status.
    pending->respond(status == Status::OK ? std::move(reply) : Reply{status});
}

// Counted as the work is handed on, since an address is often seen to crowd only after its first request has come.
int Dispatcher::TriesFrom(const std::string& address) const {
    const DateTime now = _options.utcNow();
    return _realm->guesses.TriesFrom(address, now) + _realm->signUps.TriesFrom(address, now) +
           _realm->crowding.TriesFrom(address, now);
}

std::vector<Dispatcher::Waiting>::iterator Dispatcher::NextAhead() {
    while (!_aheadTurns.empty()) {
        const std::string address = std::move(_aheadTurns.front());
        _aheadTurns.pop_front();
        auto next = _waiting.end();
        int itsOwn = 0;
        for (auto waiting = _waiting.begin(); waiting != _waiting.end(); ++waiting) {
            if (!waiting->ahead || waiting->pending->request.peer != address) continue;
            ++itsOwn;
            // The lowest `ahead` goes first, then the earliest: of (2, order 5) and (0, order 7),
            // the latter is chosen.
            if (next == _waiting.end() ||
                std::tie(*waiting->ahead, waiting->order) < std::tie(*next->ahead, next->order)) {
                next = waiting;
            }
        }
        // Its next turn comes after every other address's.
        if (itsOwn > 1) _aheadTurns.push_back(address);
        if (next != _waiting.end()) return next;
    }
    return _waiting.end();
}

// HandOn dereferences the result, so with anything waiting this must find a piece. That rests on
// _aheadTurns naming every address that has work ahead in _waiting.
std::vector<Dispatcher::Waiting>::iterator Dispatcher::NextToBegin() {
    auto behind = _waiting.end();
    std::tuple<int, std::uint64_t> behindRank;
    for (auto waiting = _waiting.begin(); waiting != _waiting.end(); ++waiting) {
        if (waiting->ahead) continue;
        const std::tuple rank(TriesFrom(waiting->pending->request.peer), waiting->order);
        // Fewest tries first, then first come: (0, order 4) goes before (3, order 1).
        if (behind == _waiting.end() || rank < behindRank) std::tie(behind, behindRank) = std::tie(waiting, rank);
    }
    // While both kinds wait, each has every other check, so that neither starves the other.
    _lastWentAhead = !_aheadTurns.empty() && (behind == _waiting.end() || !_lastWentAhead);
    if (!_lastWentAhead) return behind;
    const auto ahead = NextAhead();
    return ahead != _waiting.end() ? ahead : behind;
}

void Dispatcher::HandOn() {
    while (!_isHeld && _working < _workers && !_waiting.empty()) {
        const auto next = NextToBegin();
        // Moved out first, because the erase destroys the element and invalidates the iterator.
        Waiting chosen = std::move(*next);
        _waiting.erase(next);
        Record(SlowWorkStep::Begins, chosen.pending->request);
        ++_working;
        _offload(std::move(chosen.work), [this, pending = std::move(chosen.pending)] {
            --_working;
            // The freed worker gets its next piece before this request is served, so it need not
            // idle meanwhile, and a request that asks for more has to queue again.
            HandOn();
            Serve(pending);
        });
    }
}

void Dispatcher::Record(SlowWorkStep::Kind kind, const Request& request) {
    constexpr std::size_t kStepsKept = 20'000;
    if (_steps.size() >= kStepsKept) _steps.pop_front();
    // The counts leave out the request itself: it is recorded before it joins the queue, and again
    // after it has left but before it counts as working.
    _steps.push_back({kind, request.peer, request.target, _waiting.size(), _working});
}

std::vector<SlowWorkStep> Dispatcher::TakeSlowWorkSteps() {
    std::vector<SlowWorkStep> steps(std::make_move_iterator(_steps.begin()), std::make_move_iterator(_steps.end()));
    _steps.clear();
    return steps;
}

void Dispatcher::OnOpened(const std::shared_ptr<IChannel>& channel, const Request& upgrade) {
    const Status status = Attempt([&](Realm& realm) {
        FailIfAsked(upgrade);
        channel::Open(realm, channel, upgrade);
    });
    if (status != Status::OK) channel->Close(status);
}

void Dispatcher::OnMessage(IChannel& channel, const std::string& message) {
    const Status status = Attempt([&](Realm& realm) { channel::Receive(realm, channel, message); });
    if (status == Status::OK) return;
    // A refused command is reported on the channel, which stays open, whereas a refused opening
    // closes it.
    const std::string text = fmt::format("The command was refused ({})", static_cast<int>(status));
    channel.Send(ToJsonText(RealTimeMessage{ERROR_METHOD, text}));
}

void Dispatcher::OnClosed(IChannel& channel) {
    Attempt([&](Realm& realm) { channel::Close(realm, channel); });
}

void Dispatcher::OnTick() {
    // The empty work is enough, since Transact catches up first. Before the first use nothing is
    // due, so a tick never opens the files.
    if (HasWorkDue()) Attempt([](Realm&) {});
}

}  // namespace yumbo::server
