// Work too slow for the server's one thread, such as hashing a password. A rule asks for a result by a key that names
// the work and its input. While that result is unknown, the rule throws Postponed: the dispatcher undoes the request,
// has the work done on another thread, and then serves the request again, this time with the result at hand.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace yumbo::server {

struct Postponed {
    std::string key;
    std::function<std::string()> work;  // Touches nothing of the server's: it runs on another thread.
    // Set for work that goes ahead of the rest, as an owner's password does: the wrong tries that its account has had
    // from there, by which those ahead are ordered.
    std::optional<int> ahead = {};
};

// What became of a request's slow work, as the dispatcher records it for the server's controls: it began to wait once
// the request was read, or it was handed on to be done.
struct SlowWorkStep {
    enum Kind { Waits, Begins };

    Kind kind = Waits;
    std::string address;      // The client's, as its limits count it.
    std::string target;       // The request's path and query.
    std::size_t waiting = 0;  // The other work that waited at that moment,
    int underWay = 0;         // and that which was being done.
};

class SlowWork {
public:
    using Results = std::map<std::string, std::string>;

    // The results known to the request being served. Null outside one.
    void Serve(const Results* results) { _results = results; }

    bool IsDone(const std::string& key) const { return _results && _results->contains(key); }
    // Throws Postponed until `work` has been done.
    std::string Result(const std::string& key, std::function<std::string()> work, std::optional<int> ahead = {}) const {
        if (IsDone(key)) return _results->at(key);
        throw Postponed{key, std::move(work), ahead};
    }

private:
    const Results* _results = nullptr;
};

}  // namespace yumbo::server
