// The tournaments' states, boards and rewards.
#include <fmt/core.h>

#include "online/rest/Endpoints.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Tournaments.h"

namespace yumbo::server {
namespace {

using enum ETournamentType;

// Bounds how many states one request can ask for.
constexpr std::size_t kMaxKinds = 8;

Reply State(Call& call) {
    // The client sends its own clock in {3}. Being ahead or behind counts alike, and a difference
    // beyond the tolerance is refused with 409 before the body is read.
    const TimeSpan skew = DateTime::FromBinary(call.Number(3)) - call.realm.now;
    Require(std::abs(skew.ticks) <= tournaments::kClockTolerance.ticks, Status::Conflict);
    const auto kinds = call.Body<std::vector<TournamentVersion>>();
    Require(kinds.size() <= kMaxKinds, Status::BadRequest);

    TournamentStateData state;
    for (const TournamentVersion& kind : kinds) {
        // States are answered in the order asked, one for each entry, so a kind sent twice is
        // answered twice.
        state.stateItems.push_back(tournaments::StateOf(call.realm, call.player, kind));
    }
    return JsonReply(state);
}

Reply StarBoard(Call& call) { return JsonReply(tournaments::StarBoard(call.realm, call.player)); }

Reply TeamBoard(Call& call) { return JsonReply(tournaments::TeamBoard(call.realm, call.player)); }

// The kind is a template argument because a route holds a plain function pointer, which cannot
// carry a value of its own.
template <ETournamentType kType>
Reply Claim(Call& call) {
    return NumberReply(tournaments::Claim(call.realm, call.player, kType));
}

std::string ForKind(const char* address, ETournamentType type) {
    // Fills in {3} only: the first three placeholders are replaced by themselves, so they survive
    // for the router to match. For Star, "x/{1}/{3}" keeps its {1} and ends in the kind's name.
    return fmt::format(fmt::runtime(address), "{0}", "{1}", "{2}", EnumName(type));
}

}  // namespace

std::vector<Route> TournamentRoutes() {
    using namespace endpoints;
    // Each kind gets an address of its own, so the kind is settled by the match and no handler has
    // to parse it. Chest has a reward but no board.
    return {{Method::Post, TOURNAMENT_STATE_URL, Access::Session, State},
            {Method::Get, ForKind(TOURNAMENT_BOARD_URL, Star), Access::Session, StarBoard},
            {Method::Get, ForKind(TOURNAMENT_BOARD_URL, Team), Access::Session, TeamBoard},
            {Method::Get, ForKind(TOURNAMENT_REWARD_URL, Star), Access::Session, Claim<Star>},
            {Method::Get, ForKind(TOURNAMENT_REWARD_URL, Team), Access::Session, Claim<Team>},
            {Method::Get, ForKind(TOURNAMENT_REWARD_URL, Chest), Access::Session, Claim<Chest>}};
}

}  // namespace yumbo::server
