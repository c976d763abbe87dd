// Every level is read, and checked against what its items need (docs/levels.md) and against the campaign's plan.
#include <set>

#include "board/api/EItemType.h"
#include "board/data/LevelText.h"
#include "board/data/LevelWords.h"
#include "engine/scene/Assets.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/tutorial/TutorialData.h"
#include "levels/Measurement.h"
#include "support/PlacedItems.h"
#include "support/WorldTest.h"

namespace yumbo::levels {
namespace {

using enum EItemType;
using level_words::WriteItem;

class CampaignTest : public WorldTest {
protected:
    static std::filesystem::path AssetFolder() { return World::Current().Outside().assetFolder; }

    static LevelData Read(int level) {
        const LevelFile file(AssetFolder() / "levels", level);
        // The name goes along so that a parse error says which level it is in.
        return ParseLevel(file.Text(), file.Name());
    }

    // Compares the kind alone, so a goal for any colour or variant of it counts.
    static bool HasGoal(const LevelData& level, EItemType kind) {
        return std::ranges::count(level.objectives, kind, &ObjectiveData::ItemType) > 0;
    }
};

TEST_F(CampaignTest, EveryLevelProvidesWhatItsItemsNeed) {
    // Maps a fixture to the kind that must be a goal wherever the fixture is placed. A
    // BallGenerator, for example, asks for a goal of Ball.
    const std::map<EItemType, EItemType> goalOfFixture{
        {Toaster, Toaster},        {ColorToaster, Toaster},           {BallGenerator, Ball},
        {BubbleGenerator, Bubble}, {RabitGenerator, ChocolateRabbit}, {FoodThrower, Doll}};
    // For these kinds the subtype is read as a colour, and cubes of that colour must be able to
    // drop.
    const std::set colored{Bladder, BombBead, CandyJar, ColorLego, ColorPot, ColorToaster, ColorPepsiBox};
    for (int number = 1; number <= kLastLevel; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const LevelData level = Read(number);
        EXPECT_GT(level.MoveCount(), 0);
        EXPECT_THAT(level.objectives, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(level.startScoreLimit, testing::SizeIs(3));

        // Looks only in the first group, so a colour that just a later group brings does not
        // satisfy it.
        const auto expectCubes = [&](int color) {
            EXPECT_THAT(level.randomGroups[0].randomItems, testing::Contains(ItemData(Bead, color)))
                << "colour " << color;
        };
        for (const ObjectiveData& goal : level.objectives)
            if (goal.ItemType() == Bead) expectCubes(goal.ItemSubType());
        for (ItemData item : PlacedItems(level)) {
            const EItemType kind = item.ItemType();
            if (colored.contains(kind)) expectCubes(item.ItemSubType());
            if (goalOfFixture.contains(kind)) EXPECT_TRUE(HasGoal(level, goalOfFixture.at(kind))) << WriteItem(item);
            if (kind == ColorPot) EXPECT_FALSE(level.potItems.empty());
        }
    }
}

TEST_F(CampaignTest, NoTwoBoardsAreAlikeAndNeighboursDifferInShapeAndGoals) {
    std::map<std::string, int> boards;
    std::vector<bool> lastShape;
    std::set<std::string> lastGoals;
    for (int number = 1; number <= kLastLevel; ++number) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const LevelData level = Read(number);
        // Marks which cells exist, whatever they hold, so neighbours with the same outline fail
        // even if their items differ.
        std::vector<bool> shape;
        for (CellData cell : level.cellArray) shape.push_back(cell.CellType() != ECellType::Ignore);
        // Amounts and order are left out: 20 red after 30 red is the same goal.
        std::set<std::string> goals;
        for (const ObjectiveData& goal : level.objectives)
            goals.insert(WriteItem({goal.ItemType(), goal.ItemSubType()}));
        // Writing the level anew evens out spacing and spelling, so copies cannot hide behind
        // them.
        const std::string text = WriteLevel(level);

        // The comparison starts at the groups, so other moves, stars or goals do not make a board
        // new. emplace keeps the entry it finds: if level 7 repeats level 3, the result is 3 and
        // the failure names both.
        EXPECT_EQ(boards.emplace(text.substr(text.find("\ngroup")), number).first->second, number);
        // exchange stores this level's shape and hands back the one before. Level 1 is compared
        // with an empty list and so passes.
        EXPECT_NE(std::exchange(lastShape, shape), shape);
        EXPECT_NE(std::exchange(lastGoals, goals), goals);
    }
}

TEST_F(CampaignTest, EveryKindOfItemComesFirstWithItsCardAndThenReturns) {
    std::set<std::pair<int, EItemType>> cards;
    const auto tutorials = Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName, "TutorialConfigData");
    ASSERT_TRUE(tutorials);
    // Entries without a card introduce no item and are passed over.
    for (const TutorialOrder& entry : tutorials->_tutorialOrder)
        if (entry.card) cards.emplace(entry._tutorialLevel, entry.card->ItemType());

    // The sets are ordered, so the first element is the level where a kind first appears.
    std::map<EItemType, std::set<int>> levelsWith;
    for (int number = 1; number <= kLastLevel; ++number)
        for (ItemData item : PlacedItems(Read(number))) levelsWith[item.ItemType()].insert(number);

    // A kind that no level places gets an empty set here, so its card fails the check instead of
    // throwing.
    for (const auto& [level, kind] : cards)
        EXPECT_TRUE(levelsWith[kind].contains(level)) << "the card of level " << level;
    for (const ItemKind& declared : ItemKinds()) {
        const EItemType kind = declared.type;
        const std::set<int>& levels = levelsWith[kind];
        switch (declared.card) {
            case ECard::Introduced:
                // This must be an ASSERT: the next line reads the first element, which an empty
                // set does not have.
                ASSERT_GE(levels.size(), 4) << ItemTypeName(kind);
                EXPECT_TRUE(cards.contains({*levels.begin(), kind})) << ItemTypeName(kind);
                break;
            case ECard::WithoutCard:
                EXPECT_FALSE(levels.empty()) << ItemTypeName(kind) << ": no level places it, so it is NotPlaced";
                break;
            case ECard::NotPlaced:
                EXPECT_THAT(levels, testing::IsEmpty()) << ItemTypeName(kind) << ": levels place it";
                break;
            case ECard::Undeclared: ADD_FAILURE() << ItemTypeName(kind) << " does not say how it comes to the board";
        }
    }
}

TEST_F(CampaignTest, TuningChoosesMovesAndStarsFromTheGames) {
    Measurement games{.moves = 70, .games = 10};
    // Eight wins in ten games, using 12, 14 and so on up to 26 moves and scoring 10'100 to 80'800.
    for (int i = 1; i <= 8; ++i) games.wins.push_back({.movesUsed = 10 + 2 * i, .score = 10'100 * i});
    // Half of ten games is five, and the fifth win used 20 moves. A share of 1 cannot be reached
    // with eight wins, so the eighth win's 26 is the most that helps.
    EXPECT_EQ(ChooseMoves(games, 0.5), 20);
    EXPECT_EQ(ChooseMoves(games, 1), 26) << "More moves would win no more games";

    games.moves = 26;
    // The upper two thresholds lie just under the third and sixth wins, 30'300 and 60'600, at
    // multiples of 500.
    EXPECT_THAT(ChooseStars(games), testing::ElementsAre(2000, 30'000, 60'500));
    games.wins = {{.score = 100}};
    EXPECT_THAT(ChooseStars(games), testing::ElementsAre(2000, 2500, 3000)) << "Thresholds must ascend";

    LevelFile file(AssetFolder() / "levels", 9);
    const std::string before = file.Text();
    const int moves = file.Moves();
    file.SetMoves(123);
    EXPECT_EQ(file.Moves(), 123);
    // Putting the old number back must restore the text exactly, so SetMoves may change nothing
    // else in the file.
    file.SetMoves(moves);
    EXPECT_EQ(file.Text(), before);
}

}  // namespace
}  // namespace yumbo::levels
