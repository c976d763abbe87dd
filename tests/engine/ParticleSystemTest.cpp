/*
 * Runs particle systems through simulated frames, then counts their particles or reads back the
 * first vertex they draw. The fixture holds one node, to which each test adds its own systems.
 * Time moves on only through the frame helpers inherited from WorldTest, so expected counts follow
 * from rates and durations.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    static DrawList::Vertex FirstVertex(ParticleSystem& system) {
        DrawList list;
        list.Begin({100, 100});
        system.Draw(list, {});
        return list.Vertices().at(0);
    }

    Node& node = Node::Create("Effect");
};

TEST_F(ParticleSystemTest, APooledEffectSwitchesItselfOffAfterItsChildrenAndStartsAfresh) {
    auto& system =
        node.Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.2f, .whenDone = WhenDone::Deactivate});
    // This child's particle ends at about 0.3 + 0.3 = 0.6 s. So the node must still be on near
    // 0.43 s, though its own five died at 0.2 s, and off near 0.73 s.
    node.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .delay = 0.3f, .lifetime = 0.3f});
    for (int use = 0; use < 2; ++use) {
        node.SetActive(true);
        RunFrames(2);
        EXPECT_EQ(system.ParticleCount(), 5);
        RunFor(0.4);
        EXPECT_TRUE(node.ActiveSelf());
        RunFor(0.3);
        EXPECT_FALSE(node.ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationOrUntilStopped) {
    // 21 a second for 0.5 s is 10.5, hence ten whole particles. A lifetime of 9 outlasts the run,
    // so none is lost from either count.
    auto& once = node.Add<ParticleSystem>(ParticleSettings{.rate = 21, .duration = 0.5f, .lifetime = 9});
    auto& looping =
        node.Add<ParticleSystem>(ParticleSettings{.rate = 20, .duration = 0.5f, .loop = true, .lifetime = 9});
    RunFor(2);
    looping.Stop();
    RunFor(1);
    EXPECT_EQ(once.ParticleCount(), 10);
    EXPECT_NEAR(looping.ParticleCount(), 40, 1);
}

TEST_F(ParticleSystemTest, CanBePlacedAndColouredAfterActivationAndLeavesATrail) {
    auto& child = node.AddChild("Child").Add<ParticleSystem>(
        ParticleSettings{.sprites = {Sprite("fx/dot")}, .burst = 1, .size = 2, .worldSpace = true});
    node.SetPosition({50, 50});
    node.Add<ParticleSystem>().SetStartColorWithChildren({1, 0, 0});
    RunFrames(2);
    node.SetPosition({10, 10});
    RunFrames();
    // Size 2 reaches 1 to each side of (50, 50), where the world-space particle stays though its
    // node has moved.
    EXPECT_EQ(FirstVertex(child).position, Vec2(49, 49));
    EXPECT_THAT(FirstVertex(child).color, testing::ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace yumbo
