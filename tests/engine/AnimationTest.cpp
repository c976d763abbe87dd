/*
 * Runs tweens, clips and animators on one node by letting world time pass, then compares poses and
 * callbacks with what the timeline predicts. Callbacks append their word to a shared string, so
 * one comparison shows which of them ran, how often and in what order. Reviews and sweeps pose the
 * same nodes without playing, and must leave both the nodes and that string as they were.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Curve.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

struct AnimationTest : WorldTest {
    Callback<> Note(std::string word) {
        // The word is captured by value, because the callback runs long after Note has returned.
        return Unowned([this, word] { notes += word; });
    }

    Node& node = Node::Create("Toy");
    std::string notes;
};

TEST_F(AnimationTest, ASequenceRunsItsPartsInTurnFromWhereEachBegins) {
    Tween::Sequence()
        .Append(Tween::MoveX(node, 10, 1).SetEase(Ease::Linear))
        .Join(Tween::Scale(node, 2, 0.5f))
        .AppendCallback(Note("a"))
        .AppendInterval(1)
        .Append(Tween::MoveX(node, 20, 1).SetEase(Ease::Linear))
        .OnComplete(Note("z"));
    RunFor(0.5);
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    RunFor(2);
    // At 2.5 s the first move (1 s) and the interval (1 s) are over and the second move is half
    // done. It starts from 10, where the first one ended, hence 15; the joined scale adds no time.
    EXPECT_NEAR(node.Position().x, 15, 0.01);
    EXPECT_EQ(notes, "a");
    RunFor(1);
    EXPECT_EQ(node.Position().x, 20);
    EXPECT_EQ(notes, "az");
}

TEST_F(AnimationTest, ATweenCompletesOnceAndEndsQuietlyWithItsTarget) {
    const Tween tween = Tween::Move(node, {3, 4}, 1).SetDelay(1).OnComplete(Note("done"));
    // Completing skips the delay too. The second call must not note the word again.
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(node.Position(), Vec2(3, 4));
    const Tween orphan = Tween::Scale(node, 2, 1).OnComplete(Note("never"));
    Destroy(node);
    // Three seconds outlast the orphan's one, so its callback would have shown up by now.
    RunFor(3);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(notes, "done");
}

TEST_F(AnimationTest, ClipsQueueAndAnInterruptedOneSettlesWithoutItsEvents) {
    Node& body = node.AddChild("Body");
    auto& animation = node.Add<Animation>();
    animation.AddClip(Clip("Pulse").Pulse("Body", 0, 1).Event(1, Note("p")));
    animation.AddClip(Clip("Hide").Show("", {{0, true}, {0.5f, false}}).Event(0.5f, Note("h")));
    animation.Play();
    RunFor(0.5);
    EXPECT_GT(body.LocalScale().x, 1.1);
    // Stopped at 0.5 s, before the event at 1 s, which must stay silent.
    animation.Stop();
    EXPECT_EQ(body.LocalScale().x, 1);
    animation.Play("Pulse");
    animation.PlayQueued("Hide");
    RunFor(2);
    EXPECT_EQ(notes, "ph");
    EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(AnimationTest, AReviewTellsWhatAClipShowsAndPutsEverythingBack) {
    Node& seen = node.AddChild("Seen");
    Node& hidden = node.AddChild("Hidden");
    hidden.SetActive(false);
    Component& gone = node.AddChild("Gone").Add<Component>();
    auto& animation = node.Add<Animation>();
    animation.AddClip(Clip("Pop").PopIn("Seen").Event(0.1f, Note("pop")).Event(0.2f, Bind(gone, [] {})));
    animation.AddClip(Clip("Unseen").Pulse("Hidden"));
    animation.AddClip(Clip("Reveal").Show("Hidden", {{0, false}, {0.5f, true}}));
    animation.AddClip(Clip("Pose").Rest("Seen"));
    // The second event of Pop is bound to this component: it still counts as an event, but as a
    // dead one.
    Destroy(gone.GetNode());
    RunFrames();

    const ClipReview pop = animation.Review("Pop");
    EXPECT_TRUE(pop.keyed && pop.seen && pop.moves);
    EXPECT_EQ(pop.events, 2);
    EXPECT_EQ(pop.deadEvents, 1);
    EXPECT_EQ(seen.LocalScale(), Vec2(1, 1));

    const ClipReview unseen = animation.Review("Unseen");
    EXPECT_TRUE(unseen.keyed);
    EXPECT_FALSE(unseen.seen || unseen.moves);
    // Unlike Unseen, this clip switches the hidden node on itself, so its change can be seen.
    EXPECT_TRUE(animation.Review("Reveal").moves);
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_FALSE(animation.Review("Pose").keyed);
    EXPECT_EQ(notes, "");
}

TEST_F(AnimationTest, ASweepPosesAClipFromItsStartToItsEndAndPutsEverythingBack) {
    Node& arrow = node.AddChild("Arrow");
    arrow.SetLocalPosition({5, 0});
    auto& animation = node.Add<Animation>();
    animation.Autoplay(Clip("Nudge").Move("Arrow", {{0, {0, 0}}, {0.4f, {-44, 0}}, {0.8f, {0, 0}}}).Loop());
    RunFor(0.3f);
    const Vec2 playing = arrow.Position();

    std::vector<float> xs;
    // Four steps over 0.8 s give five poses, 0.2 s apart. Keys are offsets from the arrow's own x
    // of 5: halfway to -44 is 5 - 22 = -17, and the far end is 5 - 44 = -39.
    animation.Sweep({}, 4, [&] { xs.push_back(arrow.Position().x); });
    EXPECT_THAT(xs, testing::ElementsAre(5, testing::FloatNear(-17, 0.01f), -39, testing::FloatNear(-17, 0.01f), 5));
    EXPECT_EQ(arrow.Position(), playing);
    EXPECT_EQ(notes, "");
}

TEST_F(AnimationTest, AnAnimatorFollowsTriggersAndStartsOverWhenReactivated) {
    auto& animator = node.Add<Animator>();
    animator.Autoplay(Clip("Idle").Lasts(1).Loop()).AddClip(Clip("Jump").Hop("", 1)).AddClip(Clip("Sit").Lasts(9));
    animator.On("Run", "Jump").After("Jump", "Sit");
    animator.SetTrigger("Run");
    RunFor(1);
    EXPECT_TRUE(animator.IsPlaying("Sit"));
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(animator.IsPlaying("Idle"));
}

TEST(CurveTest, PassesThroughItsPointsAndNeverOvershootsThem) {
    const Curve curve{{0, 0.01f}, {0.1f, 5}, {0.2f, 0.01f}, {1, 0.02f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 5);
    // Runs from -0.1 to 1.19, so the values beyond both ends must stay in range as well.
    for (int i = -10; i < 120; ++i) {
        EXPECT_THAT(curve.Evaluate(static_cast<float>(i) / 100),
                    testing::AllOf(testing::Gt(0.009f), testing::Le(5.001f)));
    }
}

}  // namespace
}  // namespace yumbo
