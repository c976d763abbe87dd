/*
 * Plays the leader board page from the choice of badge and name to the lists of players and teams.
 * The tests start the game and then call TakeName, which opens the tab and sends the name Robin;
 * the lists come after it. Rows are judged by the sprites and labels found under MainCanvas. A
 * list once loaded is held, so a player added later appears only when its time has run out or a
 * win has made the game forget it.
 */
#include <array>

#include "SocialTest.h"
#include "framework/events/IEventManager.h"
#include "social/leaderboard/LeaderBoardMainMenuScreen.h"
#include "social/leaderboard/LeaderBoardRows.h"

namespace yumbo {
namespace {

class LeaderBoardTest : public SocialTest {
protected:
    // The page must be asking for a name, as it does for a player who has none. The badge is
    // picked before Continue sends the name, and Badge3 becomes flag 3.
    void TakeName() {
        Tap({"MainMenu/LeaderBoardTab", "LeaderBoardPage/Browse", "SelectBadgeScreen/Badge3"});
        Write("LeaderBoardPage/NicknameField", "Robin");
        Tap({"LeaderBoardPage/Continue"});
    }

    // The page counts as busy while an image in it, at whatever depth, shows the spinner sprite.
    static bool IsBusy() {
        const auto* page = Node::FindWithTag("MainCanvas")->GetInChildren<LeaderBoardMainMenuScreen>();
        return std::ranges::any_of(page->GetNode().GetAllInChildren<ui::Image>(false),
                                   [](const ui::Image* image) { return image->GetSprite() == Sprite("ui/spinner"); });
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
    // With the player's green row this makes a list of 100.
    EXPECT_EQ(RowsWith("ui/row"), 99);
    // The world list is the one open at first, and the open list's own button cannot be tapped.
    EXPECT_FALSE(game->CanTap("LeaderBoardPage/BoardWorld"));

    Tap({"LeaderBoardPage/BoardLocal"});
    // The local list has fewer rows, yet the player's is still among them.
    EXPECT_LT(RowsWith("ui/row"), 99);
    EXPECT_EQ(RowsWith("ui/row_green"), 1);
    EXPECT_TRUE(game->CanTap("LeaderBoardPage/BoardWorld"));
}

TEST_F(LeaderBoardTest, EveryPlaceIsWrittenInTheLanguagesDigitsOnTheMedalsToo) {
    Launch({.language = LanguageType::Arabic, .level = 260});
    TakeName();
    const auto rows = Node::FindWithTag("MainCanvas")->GetAllInChildren<ItemPlayersLeaderBoard>(false);
    // The loop below reads four rows by index, so a shorter list has to end the test here.
    ASSERT_GE(rows.size(), 4u);
    const std::array<std::string, 4> places = {"١", "٢", "٣", "٤"};
    for (size_t i = 0; i < places.size(); ++i) {
        const Node& row = rows[i]->GetNode();
        const auto texts = row.GetAllInChildren<ui::Label>(false);
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const ui::Label* text) { return text->Text() == places[i]; }))
            << "place " << i + 1;
        // The place must not be written in Western digits as well, for instance on the medal
        // beside the right ones.
        EXPECT_FALSE(
            std::ranges::any_of(texts, [&](const ui::Label* text) { return text->Text() == std::to_string(i + 1); }))
            << "place " << i + 1;
        const bool hasMedal = std::ranges::any_of(row.GetAllInChildren<ui::Image>(false), [](const ui::Image* image) {
            return image->GetSprite().Name().starts_with("social/rank_");
        });
        // Indexes 0 to 2 are places one to three; the fourth row proves that the medals stop
        // there.
        EXPECT_EQ(hasMedal, i < 3) << "place " << i + 1;
    }
}

TEST_F(LeaderBoardTest, OtherPlayersNamesAreShownAsWritten) {
    Begin(260);
    // Added before TakeName loads the list, so the name is in it from the start.
    Server().AddPlayer("<b>Bold</b>", 275);
    TakeName();
    EXPECT_TRUE(Shows("<b>Bold</b>"));
}

TEST_F(LeaderBoardTest, ABoardIsHeldForFifteenMinutes) {
    Begin(260);
    TakeName();
    Server().AddPlayer("Latecomer", 270);
    // Latecomer came after the list was loaded, so this tap must still show the held copy.
    Tap({"LeaderBoardPage/BoardPlayers"});
    EXPECT_FALSE(Shows("Latecomer"));
    // Exactly fifteen minutes is already enough for the list to be loaded anew.
    game->Clock().Skip(TimeSpan::FromMinutes(15));
    Tap({"LeaderBoardPage/BoardPlayers"});
    EXPECT_TRUE(Shows("Latecomer"));
}

TEST_F(LeaderBoardTest, ARefusedNameAndAFailedBoardCanBeTriedAgain) {
    Begin();
    // Without a count the failure lasts until StopFailing, so the name is refused however often it
    // is sent.
    Server().Fail("", HttpStatusCode::NotAcceptable);
    TakeName();
    EXPECT_TRUE(Shows(Localized("NikeNameLimit")));
    Server().StopFailing();
    // Continue alone is enough, because the refused name is still in its field.
    Tap({"LeaderBoardPage/Continue"});

    // Only one request fails, so the second tap on the same button gets the list without any wait.
    Server().Fail("", HttpStatusCode::InternalServerError, 1);
    Tap({"LeaderBoardPage/Teams"});
    EXPECT_TRUE(Shows(Localized("SocialOffline")));
    Tap({"LeaderBoardPage/Teams"});
    EXPECT_TRUE(Shows("Sample Champions"));
}

TEST_F(LeaderBoardTest, ANameSentWhileTheServerIsAwayBringsThePanelBackWithoutASpinner) {
    Begin();
    game->Server().Stop();
    TakeName();
    EXPECT_TRUE(Shows(Localized("IThinkYouHaveNoInternet")));
    // The panel can be used again and the spinner is gone, so the player is not left waiting for
    // an answer that cannot come.
    EXPECT_TRUE(game->CanTap("LeaderBoardPage/Continue"));
    EXPECT_FALSE(IsBusy());

    game->Server().Start();
    game->Wait(70);
    Tap({"LeaderBoardPage/Continue"});
    game->WaitUntil([] { return Shows("Sample Champions"); }, "the players board");
    EXPECT_EQ(Player().PlayerNikeName(), "Robin");
    EXPECT_FALSE(IsBusy());
}

// Level and league are each compared with the last entry, and the sample board ends in players of no league, whom
// every player reaches: so any win may have moved the player onto it.
TEST_F(LeaderBoardTest, AWinForgetsAPlayersBoardThatThePlayerReaches) {
    Begin();
    TakeName();
    Server().AddPlayer("Latecomer", 270);
    // Going to the teams and back does not refresh the list by itself, which the same taps after
    // the win rely on.
    Tap({"LeaderBoardPage/Teams", "LeaderBoardPage/BoardPlayers"});
    EXPECT_FALSE(Shows("Latecomer"));
    // The event is sent directly, with no level played. The clock is not moved, so only the win
    // can explain the fresh list below.
    Events().BroadcastEvent<int, uint32_t>(ETypeEvent::OnWinGamePlay, 20, 1000);
    Tap({"LeaderBoardPage/Teams", "LeaderBoardPage/BoardPlayers"});
    EXPECT_TRUE(Shows("Latecomer"));
}

TEST_F(LeaderBoardTest, ATeamsBubbleLeadsToItsCardAndIntoTheTeam) {
    Begin();
    TakeName();
    // The second tap on the same bubble closes the card that the first one opened.
    Tap({"LeaderBoardPage/Teams", "LeaderBoardPage/Team", "LeaderBoardPage/Team"});
    EXPECT_FALSE(game->CanTap("LeaderBoardPage/TeamInfo"));
    Tap({"LeaderBoardPage/Team#4", "LeaderBoardPage/TeamInfo", "TeamInfoScreen/ComeIn", "DialogScreen/Continue"});
    EXPECT_EQ(Team().TeamName(), "Sample Rocketeers");
    // The chat field proves that the player has landed in the joined team's chat.
    EXPECT_TRUE(game->CanTap("TeamPage/ChatField"));
}

}  // namespace
}  // namespace yumbo
