// Effects must call back when others wait for them, and must all find their way back into their pools.
#include <set>

#include "board/api/IScoreManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "presentation/api/IAnimationManagement.h"
#include "presentation/api/IParticleManagement.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/IVisualManager.h"
#include "presentation/flyers/BowlingRod.h"
#include "support/BoardTest.h"

namespace yumbo {
namespace {

constexpr const char* kPlainRows = R"(
    r r g b r
    g b r g b
    r g b r g)";

class EffectsTest : public BoardTest {
protected:
    static IVisualManager& Visuals() { return Service<IVisualManager>(); }
    static IParticleManagement& Particles() { return Service<IParticleManagement>(); }
    static IAnimationManagement& Animations() { return Service<IAnimationManagement>(); }

    // The effects that are switched on. The ice creator always is; its children do the showing.
    static std::vector<std::string> Showing() {
        // Looks at root nodes only, and tells an effect by a name found among the particle or
        // spine assets. Board pieces are left out, as they may share such a name.
        std::vector<std::string> names;
        for (const Node* node : Local<Scene>().Roots()) {
            const bool isEffect = Assets::Has("particles", node->Name()) || Assets::Has("spine", node->Name());
            if (isEffect && node->ActiveSelf() && !node->Get<Item>() && node->Name() != "IceCreatorManager")
                names.push_back(node->Name());
        }
        return names;
    }

    int calls = 0;
    Callback<> count = Bind(this, [this] { ++calls; });
};

TEST_F(EffectsTest, EveryBlastTidiesUpAfterItself) {
    for (const char* pair :
         {"H g", "B g", "Cube:red g", "H V", "B H", "B B", "Cube:red H", "Cube:red B", "Cube:red Cube:blue"}) {
        // The pair and three more pieces make a fourth row of five. Rows count from the bottom, so
        // the tap at (1, 1) hits the first piece of the pair.
        Start("group ? red green blue", fmt::format("{}\n{} r b r", kPlainRows, pair));
        Tap(1, 1);
        RunFrames(30);
        // Guards the check further down: a blast that showed nothing at all would also leave
        // nothing behind.
        EXPECT_THAT(Showing(), testing::Not(testing::IsEmpty())) << pair;
        Settle();
        RunFor(3.5);
        EXPECT_THAT(Showing(), testing::IsEmpty()) << pair;
        // A blast that moves the camera has to put it back exactly.
        EXPECT_EQ(Camera::Main()->GetNode().Position(), Vec2(0, 0)) << pair;
    }
}

TEST_F(EffectsTest, ToolsFrostAndPiecesTidyUpAfterThemselves) {
    Start(kPlainRows);
    Animations().PlayPizzaCutter(0);
    Animations().PlayTrain(0);
    Particles().SetIceEffect(2, {0, 0}, 3, Sprite("effects/star"));
    Particles().SetSnowEffect({0, 0}, 3);
    Pools().GetObject<BowlingRod>(BowlingRod::kPoolName)->SetBowlingRod(Sprite("effects/star"), {0, 0}, false);
    Animations().SetHammerToTarget({1.5f, 0}, count);

    // The blow falls between 1.2 and 1.5 seconds after the call. With the 2 seconds that follow,
    // every effect has 3.5 seconds to end.
    RunFor(1.2);
    EXPECT_EQ(calls, 0);
    RunFor(0.3);
    EXPECT_EQ(calls, 1) << "the hammer's blow";
    RunFor(2);
    EXPECT_THAT(Showing(), testing::IsEmpty());
}

TEST_F(EffectsTest, GoalsFlyHomeOneByOneAndCountDownOnLanding) {
    std::vector<double> landings;
    Events().ListenToEvent(ETypeEvent::OnObjectiveUpdate, Bind(this, [&](int index, int change) {
                               // Red is the second goal, hence index 1, and each landing takes off
                               // a single piece.
                               EXPECT_EQ(std::pair(index, change), std::pair(1, -1));
                               landings.push_back(Time::Now());
                           }));
    Start("goal blue 9\ngoal red 9", "r r r r");
    Tap(1, 1);
    RunFor(0.4);
    EXPECT_THAT(landings, testing::IsEmpty());
    RunFor(1);
    // A set drops equal times, so two pieces landing in the same frame would leave fewer than
    // four.
    EXPECT_EQ(std::set(landings.begin(), landings.end()).size(), 4u);
}

TEST_F(EffectsTest, AMixerBatchCallsBackOnce) {
    Start(kPlainRows);
    // All five moves get the same callback, yet it runs once for the batch, between 1.35 and 1.55
    // seconds after they start.
    for (int x = 1; x <= 5; ++x) Visuals().MoveItemInMixer(*At(x, 1), {0, -3}, count);
    RunFor(1.35);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, AFlightWithoutAFlyerStillCallsBack) {
    Assets::Remove("particles", "QuadraticItem");
    // The replacement adds nothing to its node, so the flight finds no flyer on it. It is swapped
    // in before Start, so that whatever Start builds from the template is already the empty kind.
    Assets::AddTemplate("particles", "QuadraticItem", [](Node&) {});
    Start(kPlainRows);
    int landed = -1;
    Visuals().MoveItemCurve({0, 0}, Sprite(), 7, {1, 1}, Bind(this, [&](int index) { landed = index; }));
    // No frame has run since the call, so the callback must come from within it, with the index it
    // was given.
    EXPECT_EQ(landed, 7);
}

TEST_F(EffectsTest, NothingInTheAirOutlivesASkipOrItsLevel) {
    const std::function<void()> interruptions[] = {
        [] {
            // With the tasks gone, none of them can finish the flights later, so the event alone
            // has to clear them.
            Tasks().RemoveAllTasks();
            Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);
        },
        [] { Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay); },
    };
    for (const auto& interrupt : interruptions) {
        Start(kPlainRows);
        Node& carried = Node::Create("Carried");
        Visuals().MoveObjectToGoal({0, 0}, carried, 0, {0, 4}, Bind(this, [this](int) { ++calls; }));
        Visuals().MoveItemInMixer(*At(1, 1), {0, -3}, count);
        for (int bolt = 0; bolt < 10; ++bolt) Particles().SetThunderboltLine({0, 0}, {2, 2}, count);
        // Long enough for the flights to be under way, and far too short for the mixer's, which
        // takes over 1.35 seconds.
        RunFrames(8);

        interrupt();
        // Checked before another frame runs: the listeners must clean up during the broadcast.
        EXPECT_THAT(Showing(), testing::IsEmpty());
        // The carried node has no effect's name, so Showing would not report it.
        EXPECT_FALSE(carried.ActiveSelf());
        RunFor(3);
        // Three seconds outlast the mixer's flight, so a late callback would be caught. The count
        // is not reset between the two rounds and must stay zero through both.
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(EffectsTest, PointsRiseInTheGroupsColourButNeverInYellow) {
    Start(kPlainRows);
    // Yellow and no colour both become orange; red stands for the colours that are kept.
    for (auto [earned, shown] :
         {std::pair{EColor::Red, EColor::Red}, {EColor::Yellow, EColor::Orange}, {EColor::None, EColor::Orange}}) {
        Service<IScoreManager>().AddScore(3, {0, 0}, earned);
        const auto& roots = Local<Scene>().Roots();
        // Takes the first active pop-up, so the one from the round before must be gone by now. The
        // wait and the check at the end of the loop make sure of that.
        const Node* popUp = *std::ranges::find_if(
            roots, [](const Node* node) { return node->Name() == "ScoreBlast" && node->ActiveSelf(); });
        const TextRenderer& text = *popUp->GetInChildren<TextRenderer>();
        EXPECT_EQ(text.Text(), "200");
        EXPECT_EQ(text.GetColor(), Service<ISpriteDataBase>().GetParticleColor(static_cast<int>(shown)));
        RunFor(1);
        // The node is still there to be asked: a finished pop-up is switched off, not destroyed.
        EXPECT_FALSE(popUp->ActiveSelf());
    }
}

}  // namespace
}  // namespace yumbo
