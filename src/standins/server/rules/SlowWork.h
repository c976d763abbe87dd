// Work too slow for the server's one thread, such as hashing a password. A rule asks for a result by a key that names
// the work and its input. While that result is unknown, the rule throws Postponed: the dispatcher undoes the request,
// has the work done on another thread, and then serves the request again, this time with the result at hand.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace yumbo::server {

struct Postponed {
    std::string key;
    std::function<std::string()> work;  // Touches nothing of the server's: it runs on another thread.
    bool goesAhead = false;             // Of the work that waits, as an owner's password does.
};

class SlowWork {
public:
    using Results = std::map<std::string, std::string>;

    // The results known to the request being served. Null outside one.
    void Serve(const Results* results) { _results = results; }

    bool IsDone(const std::string& key) const { return _results && _results->contains(key); }
    // Throws Postponed until `work` has been done.
    std::string Result(const std::string& key, std::function<std::string()> work, bool goesAhead = false) const {
        if (IsDone(key)) return _results->at(key);
        throw Postponed{key, std::move(work), goesAhead};
    }

private:
    const Results* _results = nullptr;
};

}  // namespace yumbo::server
