// The module APIs: live events and compensations. The paths are those in the modules' settings.
#include "engine/core/Log.h"
#include "online/api/ICompensationModule.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/LiveEvents.h"

namespace yumbo::server {
namespace {

Reply Events(Call& call) { return {Status::OK, events::Definitions(call.realm), "application/json"}; }

Reply MergeProgress(Call& call) {
    return JsonReply(events::Merge(call.realm, call.player.id, json::Parse(call.request.body)));
}

Reply SetSeasonPass(Call& call) {
    const std::string flag = call.request.Header("isseasonpassactive");
    Require(flag == "True" || flag == "False", Status::BadRequest);
    call.realm.db.Run("UPDATE players SET hasSeasonPass = ? WHERE id = ?", flag == "True", call.player.id);
    return {};
}

Reply Compensations(Call& call) {
    return JsonReply(call.realm.db.All<CompensationData>(
        "SELECT * FROM compensations WHERE playerId = ? ORDER BY rowid", call.player.id));
}

// The game grants the product when this succeeds, so it succeeds once, and only for the player it was granted to.
// Another player's compensation is as gone as an unknown one.
Reply SettleCompensation(Call& call) {
    const auto response = call.Body<CompensationResponse>();
    Require(
        call.realm.db.Run("DELETE FROM compensations WHERE Id = ? AND playerId = ?", response.Id, call.player.id) > 0,
        Status::Gone);
    if (response.Error) Log::Warning("The game does not know the product of compensation {}", response.Id);
    return {};
}

}  // namespace

std::vector<Route> ModuleRoutes() {
    return {{Method::Get, "api/events", Access::Module, Events},
            {Method::Post, "api/events/progress", Access::ModuleSession, MergeProgress},
            {Method::Get, "api/events/season-pass", Access::ModuleSession, SetSeasonPass},
            {Method::Get, "api/compensations", Access::ModuleSession, Compensations},
            {Method::Post, "api/compensations/response", Access::ModuleSession, SettleCompensation}};
}

}  // namespace yumbo::server
