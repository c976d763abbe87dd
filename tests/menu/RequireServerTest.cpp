/*
 * Checks when the home page asks for a new sign-in attempt. A mocked online service says whether
 * the player is signed in, while a counting IRefreshProgress says whether an attempt is running
 * and counts those forced. The functions under test take no arguments and have to find both by
 * themselves.
 */
#include <gmock/gmock.h>

#include "menu/home/RequireServer.h"
#include "player/api/IRefreshProgress.h"
#include "support/OnlineServiceDouble.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

// The online service, as the home page asks whether the player is signed in.
class SignedInOnline : public OnlineServiceDouble {
public:
    MOCK_METHOD(bool, IsPlayerAuthenticted, (), (const, override));
};

// Counts the attempts asked for, without making any.
class CountingProgress final : public Object, public IRefreshProgress {
public:
    // Registering here is what lets AskForAuthentication reach this object, so the fixture has
    // nothing more to do than hold it.
    CountingProgress() { CServiceLocator::Register<IRefreshProgress>(this); }

    bool IsAuthenticating() const override { return authenticating; }
    bool HasAuthenticationFailed() const override { return false; }
    void ForceRefreshProgress() override { ++forced; }
    Task<bool> IsNotRefreshInProgress() override { co_return true; }
    Task<> WaitForLeagueUpdate() override { co_return; }
    void SynceCompletedLeague(const LevelMetaData&) override {}
    Task<HttpStatusCode> WaitForSyncingGameData() override { co_return HttpStatusCode::OK; }

    bool authenticating = false;
    int forced = 0;
};

class RequireServerTest : public WorldTest {
protected:
    // NiceMock keeps quiet about calls that no expectation covers, as these tests set only default
    // answers.
    testing::NiceMock<SignedInOnline> online;
    CountingProgress progress;
};

TEST_F(RequireServerTest, AnAttemptIsAskedForOnlyWhenNoneRunsAndThePlayerIsOut) {
    struct Case {
        bool authenticated, authenticating;
        int forced;
    };
    for (const Case& c : {Case{false, false, 1}, {false, true, 0}, {true, false, 0}}) {
        // The newest ON_CALL wins, so each case replaces the answer of the one before; the count
        // has to be set back by hand.
        ON_CALL(online, IsPlayerAuthenticted).WillByDefault(testing::Return(c.authenticated));
        progress.authenticating = c.authenticating;
        progress.forced = 0;
        AskForAuthentication();
        EXPECT_EQ(progress.forced, c.forced) << c.authenticated << c.authenticating;
    }
}

TEST_F(RequireServerTest, AnAuthenticatedPlayerPassesWithoutAnAttempt) {
    ON_CALL(online, IsPlayerAuthenticted).WillByDefault(testing::Return(true));
    EXPECT_TRUE(RequireServer());
    EXPECT_EQ(progress.forced, 0);
}

}  // namespace
}  // namespace yumbo
