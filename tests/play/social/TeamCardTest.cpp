/*
 * Checks what a team's card offers to whom, and how it copes with answers that come late or empty.
 * The first three tests open the card directly and hand it teams and members themselves, through
 * Init, GetMemberSucess and GetMemberFailed, so that the server has no part in what is shown. The
 * test of the leader's rights goes through the real pages instead, once as founder and once as an
 * ordinary member. The last one opens the name change in the same direct way and looks at the
 * colour of its coin.
 */
#include <algorithm>
#include <optional>
#include <ranges>

#include "SocialTest.h"
#include "engine/ui/Label.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/ILocalizeDetect.h"
#include "social/api/SocialScreens.h"
#include "social/info/ItemTeamsInfo.h"
#include "social/info/TeamInfoScreen.h"
#include "social/name/InputNameScreen.h"

namespace yumbo {
namespace {

class TeamCardTest : public SocialTest {
protected:
    // Leaves the card open but without a team; the caller follows with Init. The callback given to
    // ClearData records the team whose join button was tapped, in place of sending a request.
    TeamInfoScreen& OpenCard() {
        Screens().ShowAsync(TeamInfoScreen::SCREEN_NAME);
        game->Wait(0.5);
        auto* screen = Screens().ScreenCanvasRect().GetInChildren<TeamInfoScreen>();
        screen->ClearData(Unowned([this](int64_t teamId) { joined = teamId; }));
        return *screen;
    }

    static Node& JoinButton(TeamInfoScreen& screen) {
        for (auto* button : screen.GetNode().GetAllInChildren<ui::Button>()) {
            if (button->GetNode().Name() == "ComeIn") return button->GetNode();
        }
        throw std::logic_error("no join button");
    }

    // The label of the join button, or nothing when it is hidden.
    static std::optional<std::string> JoinLabel(TeamInfoScreen& screen) {
        // The button is found by its node even while hidden, so a hidden button gives nothing,
        // while a missing one throws.
        Node& button = JoinButton(screen);
        if (!button.ActiveInHierarchy()) return std::nullopt;
        return button.GetInChildren<ui::Label>()->Text();
    }

    static int ShownMembers(TeamInfoScreen& screen) {
        return static_cast<int>(screen.GetNode().GetAllInChildren<ItemTeamsInfo>(false).size());
    }

    // Levels rise with the index, so the list comes worst first and a card that merely kept the
    // given order would be caught. Of twelve, "Mate 11" is the best, with level index 31.
    static std::vector<PlayerTeamMemeber> Members(int count) {
        std::vector<PlayerTeamMemeber> members;
        for (int i = 0; i < count; ++i) {
            members.push_back({.playerId = 100 + i, .name = fmt::format("Mate {}", i), .levelIndex = 20 + i});
        }
        return members;
    }

    std::optional<int64_t> joined;
};

TEST_F(TeamCardTest, TheJoinButtonSaysWhetherThePlayerMayComeIn) {
    struct Case {
        int members, requiredLevel;
        bool hasTeam;
        int playerLevel;
        const char* label;  // none: hidden
        bool isTappable;
    };
    // The rows sit on the limits: 50 members are full and 49 are not, and a player of level 30
    // satisfies a required 30. In the second row both the size and the level speak against
    // joining, and "Full" wins. The last two hide the button, for a player who has a team and for
    // one at level 19.
    for (const Case& c : {Case{50, 0, false, 30, "Full", false}, Case{50, 50, false, 30, "Full", false},
                          Case{49, 30, false, 30, "ComeIn", true}, Case{10, 50, false, 30, "YourLevelower", false},
                          Case{10, 0, true, 30, nullptr, false}, Case{10, 0, false, 19, nullptr, false}}) {
        Begin(c.playerLevel);
        TeamInfoScreen& screen = OpenCard();
        screen.Init(
            {.teamId = 7, .teamName = "Sample Owls", .teamRequierLevel = c.requiredLevel, .teamMemberCount = c.members},
            c.playerLevel, c.hasTeam);
        game->Wait(0.5);
        EXPECT_EQ(JoinLabel(screen), c.label ? std::optional(Localized(c.label)) : std::nullopt)
            << c.members << " " << c.requiredLevel << " " << c.playerLevel;
        EXPECT_EQ(game->CanTap("TeamInfoScreen/ComeIn"), c.isTappable) << c.members << " " << c.requiredLevel;
        if (c.isTappable) {
            Tap({"TeamInfoScreen/ComeIn"});
            EXPECT_EQ(joined, 7);
            // The card closes itself once the wish to join has been passed on.
            EXPECT_EQ(TopScreen(), "");
        }
        // Ends this game before the next row begins one at another level.
        game.reset();
    }
}

TEST_F(TeamCardTest, MembersOfTheTeamShownAreListedBestFirstAndLateAnswersForAnotherAreDropped) {
    Begin();
    TeamInfoScreen& screen = OpenCard();
    EXPECT_FALSE(game->CanTap("TeamInfoScreen/ComeIn"));
    screen.Init({.teamId = 7, .teamName = "Sample Owls", .teamMemberCount = 12}, 20, false);
    // The card shows team 7, so five members of team 8 are an answer to an earlier question and
    // must add no rows.
    screen.GetMemberSucess(8, Members(5));
    EXPECT_EQ(ShownMembers(screen), 0);

    screen.GetMemberSucess(7, Members(12));
    game->Wait(0.5);
    EXPECT_EQ(ShownMembers(screen), 12);
    const auto rows = screen.GetNode().GetAllInChildren<ItemTeamsInfo>(false);
    const auto medals = [](ItemTeamsInfo* row) {
        int count = 0;
        for (auto* image : row->GetNode().GetAllInChildren<ui::Image>(false)) {
            count += image->GetSprite().Name().starts_with("social/rank_");
        }
        return count;
    };
    // The three medals are counted together over the first three rows, so which row has which
    // medal is not checked.
    EXPECT_EQ(medals(rows[0]) + medals(rows[1]) + medals(rows[2]), 3);
    EXPECT_EQ(medals(rows[3]), 0);
    EXPECT_TRUE(Shows("Mate 11"));

    // The same pairing as for the members: a failure for team 8 leaves the card alone, and only
    // the one for team 7 closes it with a notice.
    screen.GetMemberFailed(8, HttpStatusCode::NoContent);
    EXPECT_EQ(TopScreen(), TeamInfoScreen::SCREEN_NAME);
    screen.GetMemberFailed(7, HttpStatusCode::NoContent);
    game->Wait(1);
    EXPECT_TRUE(Shows(Localized("ThereIsNoRecord")));
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(TeamCardTest, EveryCaptionOfTheCardIsDrawnAtTheSizeOfTheOthersInEveryLanguage) {
    Begin();
    TeamInfoScreen& screen = OpenCard();
    screen.Init({.teamId = 7, .teamName = "Sample Owls", .teamMemberCount = 12}, 20, false);
    game->Wait(0.5);
    ILocalizeDetect& localize = Service<ILocalizeDetect>();
    for (const LanguageType language : kAllLanguages) {
        localize.SetCurrentLanguage(language);
        game->Frame();
        std::vector<std::pair<std::string, float>> sizes;
        for (const char* key : {"Member", "TeamScore", "WeeklyHelps", "RequiredLevel", "TeamType"}) {
            for (auto* label : screen.GetNode().GetAllInChildren<ui::Label>()) {
                if (label->Text() == Localized(key)) sizes.emplace_back(key, label->Typeset().FittedSize());
            }
        }
        // One label for each of the five captions. Fewer means that a caption is missing or reads
        // differently, more that two share a text. It also keeps the maximum below from being
        // taken of an empty list.
        ASSERT_EQ(sizes.size(), 5U) << EnumName(language);
        const float largest = std::ranges::max(sizes | std::views::values);
        // A tenth of leeway: if the largest caption is drawn at 20, the others need at least 18.
        for (const auto& [key, size] : sizes) EXPECT_GE(size, largest * 0.9f) << key << " in " << EnumName(language);
    }
}

TEST_F(TeamCardTest, OnlyTheLeaderMayEditTheTeamOrRemoveOthers) {
    Begin();
    FoundTeam();
    // Level 10 puts Anna below the player, who has 20, so the first row is the player's own and
    // the second is hers.
    AddMate("Anna", 10);
    Tap({"TeamPage/Member"});
    EXPECT_FALSE(game->CanTap("TeamPage/Kick"));
    Tap({"TeamPage/Member#2"});
    EXPECT_TRUE(game->CanTap("TeamPage/Kick"));
    Tap({"TeamPage/TeamDetails"});
    EXPECT_TRUE(game->CanTap("MyTeamInfoScreen/EditTeamAction"));
    game.reset();

    // The second half plays an ordinary member in a new game, where the same second row offers no
    // Kick and the details offer leaving but no editing.
    Begin();
    Tap({"MainMenu/TeamTab"});
    OpenTeamCard("Sprouts");
    Tap({"TeamInfoScreen/ComeIn"});
    GiveNickname();
    Tap({"DialogScreen/Continue", "TeamPage/Member#2"});
    EXPECT_FALSE(game->CanTap("TeamPage/Kick"));
    Tap({"TeamPage/TeamDetails"});
    EXPECT_TRUE(game->CanTap("MyTeamInfoScreen/LeaveTeamAction"));
    EXPECT_FALSE(game->CanTap("MyTeamInfoScreen/EditTeamAction"));
}

TEST_F(TeamCardTest, TheCoinOfANameChangeIsGreyWhenThePlayerCannotPayIt) {
    Begin();
    // The two amounts lie on either side of the price of 150. The purse is emptied first so that
    // the amount is exact, whatever the player started with.
    for (const auto& [coins, isAffordable] : {std::pair{149u, false}, {150u, true}}) {
        Player().RemoveCoin(Player().CoinCount());
        Player().AddCoin(coins);
        Screens().ShowAsync(IInputNameScreen::ScreenName);
        game->Wait(0.1);
        auto* screen = Screens().ScreenCanvasRect().GetInChildren<InputNameScreen>();
        screen->Init({}, "Robin", 0);
        game->Wait(0.5);
        std::vector<bool> shownCoins;
        for (auto* image : screen->GetNode().GetAllInChildren<ui::Image>(false)) {
            // White is the sprite's own colour, without a tint; any other colour counts as grey.
            // Comparing with a list of one also demands that exactly one coin is shown.
            if (image->GetSprite() == Sprite("ui/coin")) shownCoins.push_back(image->GetColor() == Color::White());
        }
        EXPECT_EQ(shownCoins, std::vector{isAffordable}) << coins;
        Back();
    }
}

}  // namespace
}  // namespace yumbo
