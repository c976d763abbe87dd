/*
 * Parses league answers made of fields parted by & and checks which message, if any, keeps the
 * player out.
 */
#include <gtest/gtest.h>

#include "menu/home/LeagueAnswer.h"

namespace yumbo {
namespace {

TEST(LeagueAnswerTest, TheFirstRuleThatHoldsTurnsThePlayerAway) {
    // Where two rules hold, the order decides: "280&1.6&1" asks for a new version before it tells
    // of the stop. A second field that is no number, like "soon", turns nobody away, but a missing
    // third one counts as ended.
    const std::pair<std::string, std::string> cases[] = {
        {"280&1.5&2", ""},
        {"280&soon&2", ""},
        {"280&1.6&1", "GetNewVersion"},
        {"280&1.0&1", "LeagueIsCurrentlyStopped"},
        {"280&1.0&0", "ThePremierLeagueEnded"},
        {"280&1.5", "ThePremierLeagueEnded"},
        {"", "ThePremierLeagueEnded"},
        {"300&1.0&2", "TheNextRoundWillFinished"},
        {"280x&1.0&2", "TheNextRoundWillFinished"},
    };
    for (const auto& [text, message] : cases) {
        const auto refusal = LeagueAnswer::Parse(text).Refusal(1.5, 280);
        EXPECT_EQ(refusal ? refusal->message : "", message) << text;
    }
}

}  // namespace
}  // namespace yumbo
