/*
 * Plays the daily bonus from the main menu to the lives and power-ups it gives, and checks the
 * deal behind it on its own. The fixture restarts the game with the clock moved on past a day, so
 * each test begins at home with a bonus to open. Cards are found among the widgets that can be
 * reached at that moment, and Pick reads a card's reward before tapping it, so the tests need not
 * know the order of the deal. What was won is then read from the player's profile and from the
 * texts on screen.
 */
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"
#include "framework/locator/CServiceLocator.h"
#include "menu/daily_bonus/DailyBonusItem.h"
#include "menu/daily_bonus/DailyRewards.h"
#include "menu/dialogs/ShowMessage.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class DailyBonusTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.level = 34});
        // The clock is moved as part of the restart, 25 hours being safely more than one day, so
        // the next run finds a new day.
        game->Restart(Driver::Exit::Quit, [&] { game->Clock().Skip(TimeSpan::FromHours(25)); });
        game->ReachHome();
    }

    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

    void Open() {
        TapAndSettle("MainMenu/DailyBonus");
        game->Wait(2);
    }
    // The list is made afresh at each call and holds only what can be reached now, so it is empty
    // once the cards are gone or covered.
    static std::vector<ui::ReachableWidget> Cards() {
        auto widgets = ui::ReachableWidgets();
        std::erase_if(widgets, [](const auto& widget) { return !widget.name.starts_with("DailyBonusScreen/Card"); });
        return widgets;
    }
    // The card's back, or its face once it is turned, as large as it is drawn.
    static Vec2 CardSize(Node& card) {
        for (ui::Image* image : card.GetAllInChildren<ui::Image>(false)) {
            const std::string& sprite = image->GetSprite().Name();
            if (sprite == "rewards/card_back" || sprite == "rewards/card_front")
                return ui::RectOf(image->GetNode()).WorldRect().Size();
        }
        // Zero means that neither side was found; a chosen card then fails the test for growth.
        return {0, 0};
    }
    // If no reachable card holds this reward, nothing is tapped and nothing fails; the method just
    // waits.
    void Pick(EDailyRewardType kind) {
        for (const auto& card : Cards()) {
            if (card.node->Require<DailyBonusItem>().RewardType() == kind) game->Tap(card.name);
        }
        game->Wait(2);
    }
};

TEST_F(DailyBonusTest, TheLifeCardPutsFiveLivesOnTheLivesPage) {
    Open();
    EXPECT_EQ(Cards().size(), 9u);
    EXPECT_FALSE(game->CanTap("DailyBonusScreen/Claim"));
    Pick(EDailyRewardType::Life);
    TapAndSettle("DailyBonusScreen/Claim");
    TapAndSettle("MainMenu/LivesTab");
    game->Wait(1);
    // Each life of the card has its own entry, so the reward's name must be seen five times.
    EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), Localized("DailyReward")), 5);

    TapAndSettle("LivesPage/Get");
    game->Wait(0.5);
    // With full hearts the life is refused and kept: all five are still there.
    EXPECT_TRUE(Shows(Localized("LiveFull")));
    EXPECT_EQ(Profile().AllLiveCounts(), 5);

    // Makes room for one, so the same button now moves a life from the page to the hearts: 4 + 1 =
    // 5, and 5 - 1 = 4 entries stay.
    Profile().RemoveHeart(1);
    TapAndSettle("LivesPage/Get");
    game->Wait(1);
    EXPECT_EQ(Profile().HeartCount(), 5u);
    EXPECT_EQ(std::ranges::count(ui::VisibleTexts(), Localized("DailyReward")), 4);
}

TEST_F(DailyBonusTest, TheCardsLeftOverTurnAndStayTheSizeTheirBacksWere) {
    Open();
    // The nodes are kept along with their sizes, so the same cards can be measured again after the
    // tap without searching for them.
    std::vector<std::pair<Ref<Node>, Vec2>> backs;
    for (const auto& card : Cards()) backs.emplace_back(card.node, CardSize(*card.node));
    ASSERT_EQ(backs.size(), 9u);
    const Ref<Node> chosen = backs.front().first;
    game->Tap(Cards().front().name);
    game->Wait(3);
    for (const auto& [card, back] : backs) {
        const Vec2 face = CardSize(*card);
        if (card == chosen) {
            // With a back 100 wide, the chosen face must be over 110, while the others must stay
            // between 96 and 104.
            EXPECT_GT(face.x, back.x * 1.1f) << card->Name();
        } else {
            // World units; the cards sway by a degree or two, which widens their bounds a little.
            EXPECT_NEAR(face.x, back.x, back.x * 0.04f) << card->Name();
            EXPECT_NEAR(face.y, back.y, back.y * 0.04f) << card->Name();
        }
    }
}

TEST_F(DailyBonusTest, LeavingKeepsTheBonusButChoosingUsesItUp) {
    Open();
    // Leaves without choosing; the nine cards found after reopening show that the bonus was not
    // spent.
    game->Press(Key::Back);
    game->Wait(1);
    Open();
    ASSERT_EQ(Cards().size(), 9u);
    const auto before = Profile().GetPlayerDataDictionary();
    Pick(EDailyRewardType::Oven);
    Pick(EDailyRewardType::Mixer);
    // The reward is in the player's data as soon as a card is picked, before Claim is tapped.
    EXPECT_NE(Profile().GetPlayerDataDictionary(), before);

    // Being uncovered must not deal again.
    ShowMessage("Alert", "Alert", "Ok");
    TapAndSettle("DialogScreen/Continue");
    game->Wait(2);
    EXPECT_TRUE(Cards().empty());
    TapAndSettle("DailyBonusScreen/Claim");
    game->Wait(1);
    EXPECT_FALSE(game->CanTap("MainMenu/DailyBonus"));
    const int ovens = Profile().GetPlayerDataDictionary().at("Oven");
    // Killed, not quit, so the count must have been saved before the end and cannot depend on an
    // orderly exit.
    game->Restart(Driver::Exit::Kill);
    EXPECT_EQ(Profile().GetPlayerDataDictionary().at("Oven"), ovens);
}

TEST_F(DailyBonusTest, EveryDealHoldsTheLivesAndNearlyEveryOneTheCoins) {
    DailyDeal deal = NewDailyDeal();
    int withoutCoins = 0;
    for (int i = 0; i < 2000; ++i) {
        // The same deal is passed in again each time, so the permutation check also shows that
        // nothing is lost or doubled over 2000 rounds.
        GetDailyBonusRewards(deal);
        ASSERT_TRUE(std::ranges::is_permutation(deal, NewDailyDeal()));
        // The last entry is the reward left out of the deal, which may be the coins but not the
        // lives.
        ASSERT_NE(deal.back(), EDailyRewardType::Life);
        withoutCoins += deal.back() == EDailyRewardType::Coins;
    }
    // The division is of integers and gives 22, so 7 to 37 deals without coins are accepted.
    EXPECT_NEAR(withoutCoins, 2000 / 90, 15);
}

}  // namespace
}  // namespace yumbo
