// Stands between the listener and the rules. It gives each request, command and control a transaction and the time of
// day, lets the samples catch up first, and turns what is thrown into a status. It belongs to the server's thread, and
// hands the slow work that a request asks for to others (SlowWork.h).
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/server/LocalServer.h"
#include "standins/server/net/Http.h"
#include "standins/server/rules/SlowWork.h"

namespace yumbo::server {

class Router;
struct Realm;

class Dispatcher : public IHandler {
public:
    // Requests whose path begins so are answered with a status and nothing else.
    struct Failure {
        std::string pathPrefix;
        Status status = Status::InternalServerError;
        int times = 0;
    };

    // Touches no file: the settings and the database are opened on first use.
    explicit Dispatcher(ServerOptions options);
    ~Dispatcher() override;

    // Runs `work` on another thread, then `then` on the server's.
    using Offload = std::function<void(std::function<void()> work, std::function<void()> then)>;

    // Passes on what `work` throws, having undone what it did.
    void Transact(const std::function<void(Realm&)>& work);
    // Until this is called, slow work is done on the server's thread. Otherwise at most `workers` pieces are handed on
    // at a time; the rest wait. Some goes ahead, such as an owner's password from an address that has logged in to the
    // account before; the rest, such as a sign-up or a password from an address new to its account, does not. While
    // both kinds wait, they take every other piece in turn, so that a crowd of either never starves the other: one
    // that goes ahead waits for at most one piece of the rest for each piece ahead before it, and the first of the rest
    // for at most one piece ahead. Those ahead are served an address at a time, in turn, and an address that comes has
    // its turn after those already waiting: so one ahead waits for at most one piece ahead from each other address,
    // however many turns those addresses hold. Of an address's own, the one whose account has had the fewest wrong
    // tries from there goes first. Of the rest, that of the client address that has made the fewest tries lately goes
    // first (Guesses.h), so that a crowd of guessers never stands before someone who is not guessing. Each address has
    // one password checked at a time, and each try counts before it waits, so of those that have tried as often, the
    // first to come has also been served least.
    void SetOffload(Offload offload, int workers) {
        _offload = std::move(offload);
        _workers = workers;
    }
    // While held, slow work only waits: so a test can have every request read before any of their work begins, the
    // order that a slow machine may give, and see the order in which it then begins.
    void HoldSlowWork(bool isHeld) {
        _isHeld = isHeld;
        if (_offload) HandOn();
    }
    // Lets go of the requests whose slow work has not been handed on, unanswered.
    void DropWaiting() {
        _waiting.clear();
        _aheadTurns.clear();
    }
    // The order in which slow work has waited and begun since the last call: the newest few thousand steps.
    std::vector<SlowWorkStep> TakeSlowWorkSteps();
    // For any thread.
    bool HasWorkDue() const { return _options.utcNow().ticks >= _nextWorkTicks; }
    std::vector<Failure>& Failures() { return _failures; }
    // What the database has done since the last call, as Database::TakeWork counts it; 0 before it is opened.
    std::int64_t TakeWork();

    void OnRequest(const Request& request, Respond respond) override;
    void OnOpened(const std::shared_ptr<IChannel>& channel, const Request& upgrade) override;
    void OnMessage(IChannel& channel, const std::string& message) override;
    void OnClosed(IChannel& channel) override;
    void OnTick() override;

private:
    struct Pending;
    struct Waiting {
        std::uint64_t order = 0;
        std::optional<int> ahead;
        std::function<void()> work;
        std::shared_ptr<Pending> pending;
    };

    void Open();
    void Serve(std::shared_ptr<Pending> pending);
    void HandOn();
    std::vector<Waiting>::iterator NextToBegin();
    std::vector<Waiting>::iterator NextAhead();
    int TriesFrom(const std::string& address) const;
    void Commit(const std::function<void()>& work);
    Status Attempt(const std::function<void(Realm&)>& work);
    void FailIfAsked(const Request& request);
    void Record(SlowWorkStep::Kind kind, const Request& request);

    const ServerOptions _options;
    std::unique_ptr<Router> _router;
    std::unique_ptr<Realm> _realm;
    std::atomic<std::int64_t> _nextWorkTicks = DateTime::kMaxTicks;
    std::vector<Failure> _failures;
    Offload _offload;
    int _workers = 0;
    int _working = 0;
    bool _isHeld = false;
    bool _lastWentAhead = false;
    std::uint64_t _queued = 0;
    std::vector<Waiting> _waiting;
    // The addresses that have work ahead waiting, in the order of their turns.
    std::deque<std::string> _aheadTurns;
    std::deque<SlowWorkStep> _steps;
};

}  // namespace yumbo::server
