// The fixed numbers of teams, and the server's own statuses about joining one.
#pragma once

#include "framework/HttpStatusCode.h"

namespace yumbo::social {

inline constexpr int TEAM_LEVEL_LIMIT = 20;
inline constexpr int kDefaultBadge = 29;

inline constexpr HttpStatusCode kRemovedEarlierCode{241};
inline constexpr HttpStatusCode kRequestDeniedCode{242};
inline constexpr HttpStatusCode kTeamFullCode{250};
inline constexpr HttpStatusCode SAME_TEAM_CODE{252};
inline constexpr HttpStatusCode TEAM_LEVEL_HIGHER{253};

}  // namespace yumbo::social
