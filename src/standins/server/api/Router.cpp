/*
 * Builds one table of routes from all areas, then answers a request by matching its target,
 * checking access and calling the handler. The checks fill in the call's player, which handlers
 * and the signature check rely on, so they must run first. Refusals leave as exceptions; only an
 * address that matches no route is answered here directly, with 404.
 */
#include "standins/server/api/Router.h"

#include "online/transport/HashUtillity.h"
#include "online/transport/WireText.h"
#include "standins/server/store/Secrets.h"

namespace yumbo::server {
namespace {

constexpr int kToken = 1;
constexpr int kPlayerId = 2;

void CheckSession(Call& call) {
    call.player = players::BySession(call.realm, call.Text(kToken));
    // Not every session address names a player. Where {2} is present it must be the session's own
    // player, so a valid token cannot be paired with another's id.
    if (call.arguments.contains(kPlayerId)) Require(call.Number(kPlayerId) == call.player.id, Status::Unauthorized);
}

void CheckSignature(const Call& call) {
    const HashUtillity keys(call.realm.settings.signingKeys);
    // The player's id goes into the validation, so CheckSession must have loaded the player by
    // now.
    Require(keys.HashValidation(call.request.body, call.request.Header("authorization"), call.player.id),
            Status::Unauthorized);
}

void CheckModuleKey(const Call& call) {
    Require(secrets::AreEqual(call.request.Header("x-api-key"), call.realm.settings.apiKey), Status::Unauthorized);
}

void CheckModuleSession(Call& call) {
    call.player = players::BySession(call.realm, call.request.Header("sessiontoken"));
    // A playerid that is not a whole number is refused with 400, and a different player's with
    // 401.
    Require(NumberIn(call.request.Header("playerid")) == call.player.id, Status::Unauthorized);
}

void CheckAccess(Call& call, Access access) {
    // The levels build on each other: Signed runs the session check before its own, and
    // ModuleSession the key check before the session. Anyone passes through all four lines
    // unchecked.
    if (access == Access::Session || access == Access::Signed) CheckSession(call);
    if (access == Access::Signed) CheckSignature(call);
    if (access == Access::Module || access == Access::ModuleSession) CheckModuleKey(call);
    if (access == Access::ModuleSession) CheckModuleSession(call);
}

}  // namespace

std::int64_t NumberIn(std::string_view text) {
    const auto number = ReadNumber<std::int64_t>(text);
    Require(number.has_value(), Status::BadRequest);
    return *number;
}

Router::Router() {
    for (const auto area :
         {AccountRoutes, ProgressRoutes, PlayerServiceRoutes, TeamRoutes, TournamentRoutes, ModuleRoutes}) {
        // Patterns are parsed once, here. Their order matters, because Answer takes the first that
        // matches.
        for (const Route& route : area()) _routes.emplace_back(Target(route.address), route);
    }
}

Reply Router::Answer(Realm& realm, const Request& request) const {
    const Target target(request.target);
    RequirePlainBody(request.body);
    for (const auto& [pattern, route] : _routes) {
        std::optional<Target::Arguments> arguments = target.Match(pattern);
        if (!arguments) continue;
        // The first matching address decides: a wrong method is refused with 405 and later
        // patterns are not tried. Two routes that differ only by method would therefore hide one
        // another.
        Require(request.method == route.method, Status::MethodNotAllowed);
        Call call{realm, request, std::move(*arguments)};
        CheckAccess(call, route.access);
        return route.handle(call);
    }
    return {Status::NotFound};
}

}  // namespace yumbo::server
