// Finds the handler of a request, and checks that the caller may use it. The routes are the client's own address
// templates, in which {1} is the session token and {2} the player's id.
#pragma once

#include <string>
#include <vector>

#include "standins/server/net/Target.h"
#include "standins/server/rules/Players.h"

namespace yumbo::server {

// Refuses with 400 what is not a whole number.
std::int64_t NumberIn(std::string_view text);

// One request, as its handler sees it.
struct Call {
    Realm& realm;
    const Request& request;
    Target::Arguments arguments;
    Player player = {};  // The caller, if the route's access names one.

    const std::string& Text(int placeholder) const { return arguments.at(placeholder); }
    std::int64_t Number(int placeholder) const { return NumberIn(Text(placeholder)); }

    // Refuses with 403 a body that speaks for another player. What cannot be read throws JsonError, which means 400.
    template <class T>
    T Body() const {
        T body = FromJsonText<T>(request.body);
        if constexpr (requires { body.playerId; }) Require(body.playerId == player.id, Status::Forbidden);
        return body;
    }
};

template <class T>
Reply JsonReply(const T& value) {
    return {Status::OK, ToJsonText(value), "application/json"};
}

inline Reply TextReply(std::string text) { return {Status::OK, std::move(text)}; }
inline Reply NumberReply(std::int64_t number) { return TextReply(std::to_string(number)); }

enum class Access {
    Anyone,
    Session,        // A session token in the address, of the player that the address names, if it names one.
    Signed,         // That, and the body's signature.
    Module,         // The modules' key.
    ModuleSession,  // That, and a player's id and session token in the headers.
};

struct Route {
    Method method;
    std::string address;
    Access access;
    Reply (*handle)(Call&);
};

// Each area's routes, in the file of that name.
std::vector<Route> AccountRoutes();
std::vector<Route> ProgressRoutes();
std::vector<Route> PlayerServiceRoutes();
std::vector<Route> TeamRoutes();
std::vector<Route> TournamentRoutes();
std::vector<Route> ModuleRoutes();

class Router {
public:
    Router();

    // Throws Refusal or JsonError for a request that it or the handler turns down.
    Reply Answer(Realm& realm, const Request& request) const;

private:
    std::vector<std::pair<Target, Route>> _routes;
};

}  // namespace yumbo::server
