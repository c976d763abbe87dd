#include "SocialTest.h"
#include "social/leaderboard/LeaderBoardRows.h"

namespace yumbo {
namespace {

class LeaderBoardTest : public SocialTest {
protected:
    void TakeName() {
        Tap({"MainMenu/LeaderBoardTab", "LeaderBoardPage/Browse", "SelectBadgeScreen/Badge3"});
        Write("LeaderBoardPage/NicknameField", "Robin");
        Tap({"LeaderBoardPage/Continue"});
    }

    // How many of the shown player rows hold that picture.
    static int RowsWith(const char* sprite) {
        int count = 0;
        for (auto* row : Node::FindWithTag("MainCanvas")->GetAllInChildren<ItemPlayersLeaderBoard>(false)) {
            for (auto* image : row->GetNode().GetAllInChildren<ui::Image>(false))
                count += image->GetSprite() == Sprite(sprite);
        }
        return count;
    }
};

TEST_F(LeaderBoardTest, ANamedPlayerSeesBothListsWithMedalsAndTheirOwnRowMarked) {
    Begin(260);
    TakeName();
    EXPECT_EQ(Player().FlagId(), 3);
    EXPECT_TRUE(Shows("Robin"));
    for (const char* sprite : {"social/rank_gold", "social/rank_silver", "social/rank_bronze", "ui/row_green"}) {
        EXPECT_EQ(RowsWith(sprite), 1) << sprite;
    }
    EXPECT_EQ(RowsWith("ui/row"), 99);
    EXPECT_FALSE(game->CanTap("LeaderBoardPage/BoardWorld"));

    Tap({"LeaderBoardPage/BoardLocal"});
    EXPECT_LT(RowsWith("ui/row"), 99);
    EXPECT_EQ(RowsWith("ui/row_green"), 1);
    EXPECT_TRUE(game->CanTap("LeaderBoardPage/BoardWorld"));
}

TEST_F(LeaderBoardTest, ABoardIsHeldForFifteenMinutes) {
    Begin(260);
    TakeName();
    Server().AddPlayer("Latecomer", 270);
    Tap({"LeaderBoardPage/BoardPlayers"});
    EXPECT_FALSE(Shows("Latecomer"));
    game->Clock().Skip(TimeSpan::FromMinutes(15));
    Tap({"LeaderBoardPage/BoardPlayers"});
    EXPECT_TRUE(Shows("Latecomer"));
}

TEST_F(LeaderBoardTest, ARefusedNameAndAFailedBoardCanBeTriedAgain) {
    Begin();
    Server().Fail("", HttpStatusCode::NotAcceptable);
    TakeName();
    EXPECT_TRUE(Shows(Localized("NikeNameLimit")));
    Server().StopFailing();
    Tap({"LeaderBoardPage/Continue"});

    Server().Fail("", HttpStatusCode::InternalServerError, 1);
    Tap({"LeaderBoardPage/Teams"});
    EXPECT_TRUE(Shows(Localized("SocialOffline")));
    Tap({"LeaderBoardPage/Teams"});
    EXPECT_TRUE(Shows("Sample Champions"));
}

TEST_F(LeaderBoardTest, ATeamsBubbleLeadsToItsCardAndIntoTheTeam) {
    Begin();
    TakeName();
    Tap({"LeaderBoardPage/Teams", "LeaderBoardPage/Team", "LeaderBoardPage/Team"});
    EXPECT_FALSE(game->CanTap("LeaderBoardPage/TeamInfo"));
    Tap({"LeaderBoardPage/Team#4", "LeaderBoardPage/TeamInfo", "TeamInfoScreen/ComeIn", "DialogScreen/Continue"});
    EXPECT_EQ(Team().TeamName(), "Sample Rocketeers");
    EXPECT_TRUE(game->CanTap("TeamPage/ChatField"));
}

}  // namespace
}  // namespace yumbo
