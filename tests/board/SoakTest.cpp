// A careless player, who taps anywhere without waiting and sometimes skips the bonus. Whatever happens, no error may be
// logged, and the board must come to rest with its counters at zero and every item where it belongs.
#include <regex>
#include <set>

#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/data/LevelText.h"
#include "board/factory/ItemFactory.h"
#include "board/grid/GridManager.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/screens/IUIManagement.h"
#include "support/BoardTest.h"
#include "support/PlacedItems.h"

namespace yumbo {
namespace {

// The first board starts with cubes alone, since 'c' is a group that never drops, and gets its
// bombs and rockets from the refill. In the second, portals 1 to 4 lead from the bottom of a
// column to the top of the one two to the right, so items can pass through columns 1, 3 and 5 in
// turn, and portal 5 carries them across a hole. The third is small and draws from any.
constexpr const char* kBoards[] = {
    R"(moves 25
       goal red 90
       group ? red*9 green*9 blue*9 Bomb*0.2 Rocket*0.2 Cube:red*0.1
       group c red green blue drop=no
       board
       c c c c c c c c c
       c c c c c c c c c
       c c . c c c . c c
       c c c c c c c c c
       c c c c . c c c c
       c c c c c c c c c
       c c c c c c c c c)",
    R"(moves 25
       goal red 70
       group ? red green blue
       board
       ?   ?   ?<1 ?<2 ?<3 ?<4 ?   ?
       ?   ?   ?   ?   ?   ?   ?   ?
       ?   ?   ?   .   ?   ?   ?   ?
       ?   ?   ?   ?   ?   ?   ?>5 ?
       ?   ?   ?   ?   ?   ?   .   ?
       ?>1 ?>2 ?>3 ?>4 ?   ?   ?<5 ?)",
    R"(moves 30
       goal red 12
       group ? any
       board
       ? ? ? ?
       ? ? ? ?
       ? ? ? ?)",
};

class SoakTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The event only raises a flag, and Play picks the moment to skip. The flag stays up until
        // the next Play, so one game may send the skip more than once.
        Events().ListenToEvent(ETypeEvent::OnShowSkipButton, Bind(this, [this] { _canSkip = true; }));
    }

    // With `mustStayFull`, each usable cell must hold an item whenever the board is checked during
    // play.
    void Play(const LevelData& level, int seed, bool mustStayFull) {
        SCOPED_TRACE(seed);
        // The game's generator and the player's own both start from the seed, so the seed in a
        // failure's trace replays the game. Seeding comes before StartLevel so that draws made
        // while the level is built repeat too.
        Random::InitState(seed);
        _player = RandomGenerator(seed);
        _canSkip = false;
        StartLevel(level);

        // Seeds divisible by 3 watch the bonus to its end. The others may cut it short at a random
        // moment.
        const bool skips = seed % 3 != 0;
        for (int turns = 0; !Screens().IsAnyScreenOpen() && !HasFailure(); ++turns) {
            ASSERT_LT(turns, 20000) << "The level never ended\n" << Picture();
            // Zero frames is a possible draw, so taps also come while items are still moving.
            RunFrames(_player.Range(0, 8));
            if (skips && _canSkip && _player.Range(0, 40) == 0) Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);
            TapAtRandom();
            // Checking settles the board first, so it is done only about once in sixty turns. More
            // often, the player would no longer be tapping into a moving board.
            if (!Level().IsGameplayEnd() && _player.Range(0, 60) == 0) ExpectSoundRest(mustStayFull);
        }
        // Once the level has ended, gaps are allowed whatever the caller asked for.
        ExpectSoundRest(false);
    }

    // A careless player seldom wins, so with small goals the bonus and its skipping meet a board full of items.
    void PlayCampaignLevel(int number, int seed, bool hasSmallGoals) {
        SCOPED_TRACE(fmt::format("level {}", number));
        const std::string text = LevelSource(number);
        // Only the amount changes: 'goal red 20' becomes 'goal red 2', and words after the number,
        // such as 'after Lego', stay.
        Play(ParseLevel(hasSmallGoals ? std::regex_replace(text, std::regex(R"((goal \S+) \d+)"), "$1 2") : text), seed,
             false);
    }

    static std::string LevelSource(int number) {
        return files::Read(Device::AssetFolder() / fmt::format("levels/Level{}.level", number)).value();
    }

private:
    // Tries up to five cells until a tap costs a move. Now and then it goes on tapping after that,
    // with no frames run by Play in between.
    void TapAtRandom() {
        for (int tries = 0; tries < 5 && !hud.IsInputLock(); ++tries) {
            const int moves = Moves();
            Tap(_player.Range(1, 10), _player.Range(1, 10));
            if (Moves() != moves && _player.Range(0, 4) > 0) return;
        }
    }

    void ExpectSoundRest(bool mustBeFull) {
        Settle();
        EXPECT_EQ(Service<IExecutionOrderManager>().MoverOrder(), 0);
        EXPECT_EQ(Service<IExecutionOrderManager>().RemainBoostForBlast(), 0);
        EXPECT_EQ(Board().RefreshHolds(), 0);

        // The nodes held by any layer of any cell. An active item outside this set is loose in the
        // scene.
        std::set<const Node*> placed;
        for (GridIndex at : PLAY_CELLS) {
            const ICellController& cell = Grid().GetCell(at);
            EXPECT_FALSE(cell.IsReserve()) << at.ToString();
            for (const Item* held : {cell.InsideItem(), cell.FillItem(), cell.TransparentItem(), cell.LockItem()}) {
                if (held) placed.insert(&held->GetNode());
            }
            const Item* item = cell.InsideItem();
            EXPECT_TRUE(item || !cell.IsUseable() || !mustBeFull) << Picture();
            // A four-cell item has one parent cell and one position, which cannot match all the
            // cells that hold it.
            if (!item || IsFourCellItem(item->Type())) continue;
            EXPECT_TRUE(item->GetNode().ActiveSelf() && item->ParentCell() == &cell &&
                        item->Position() == cell.Position())
                << ItemTypeName(item->Type()) << " at " << at.ToString();
        }
        // Some kinds fly to the goal panel themselves, for a moment longer.
        std::vector<Ref<Node>> loose;
        for (Node* node : Local<Scene>().Roots()) {
            if (node->ActiveSelf() && node->Get<Item>() && !placed.contains(node)) loose.emplace_back(node);
        }
        // The loose nodes are gathered before any frame runs, because running frames can change
        // the scene's roots. The references keep the nodes alive during the wait.
        for (const Ref<Node>& node : loose) {
            EXPECT_TRUE(RunUntil([&] { return !node->ActiveSelf(); }, 5)) << node->Name() << " has strayed";
        }
    }

    RandomGenerator _player;
    bool _canSkip = false;
};

TEST_F(SoakTest, BoardsOfCubesAlwaysComeToRest) {
    constexpr int kGames = 12;
    for (const char* board : kBoards) {
        SCOPED_TRACE(board);
        // A failure ends the games on this board and on the boards after it, so the first bad seed
        // is the last one played.
        for (int seed = 0; seed < kGames && !HasFailure(); ++seed) Play(ParseLevel(board), seed, true);
    }
}

// The first level that places each kind, with or without a card. Those that no level places are made in play.
TEST_F(SoakTest, SoDoesALevelOfEveryKindOfItem) {
    std::map<EItemType, int> firstLevel;
    // Counting down lets the lowest level win: if levels 40 and 12 place a kind, 12 overwrites 40.
    for (int number = Level().MaxGameLevel(); number >= 1; --number) {
        for (ItemData item : PlacedItems(ParseLevel(LevelSource(number)))) firstLevel[item.ItemType()] = number;
    }
    // A set, so a level that is the first for several kinds is played once.
    std::set<int> levels;
    for (const ItemKind& kind : ItemKinds()) {
        if (!IsItemKindRegistered(kind.type) || kind.card == ECard::NotPlaced) continue;
        ASSERT_TRUE(firstLevel.contains(kind.type)) << "No level has " << ItemTypeName(kind.type);
        levels.insert(firstLevel.at(kind.type));
    }
    for (int number : levels) PlayCampaignLevel(number, number, true);
}

// Too long for every day. Each --gtest_random_seed gives other games.
class CampaignSoakTest : public SoakTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignSoakTest, DISABLED_ComesToRest) {
    for (const bool hasSmallGoals : {false, true}) {
        // The level is part of the seed: level 5 with a random seed of 7 plays game 12.
        PlayCampaignLevel(GetParam(), GetParam() + GTEST_FLAG_GET(random_seed), hasSmallGoals);
    }
}

// Range leaves out its end, so the levels are 1 to 280, and each test is named after its level's
// number.
INSTANTIATE_TEST_SUITE_P(, CampaignSoakTest, testing::Range(1, 281), testing::PrintToStringParamName());

}  // namespace
}  // namespace yumbo
