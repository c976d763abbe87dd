/*
 * Checks how named pools lend out nodes, grow, lose destroyed nodes and are filled, either at once
 * or over several frames. Each test declares its pools first and then fills them or starts
 * background pooling, since a request reads what was declared. The fixture listens to the loading
 * process from its constructor on and joins the reported steps into one string, so the order and
 * number of steps can be compared at the end.
 */
#include "framework/pools/IPoolable.h"
#include "framework/pools/PoolRegistry.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

struct Marble : Component, IPoolable {
    void SetStartData() override { ++setUps; }
    int setUps = 0;
};

class ObjectsPoolTest : public FrameworkTest {
protected:
    ObjectsPoolTest() {
        // Each finished pool adds its index and the end adds "done", so three pools give "123done"
        // and a run that breaks off lacks the last word.
        Pools().AddListenerToLoadProcess(Bind(this, [this](bool done, int total, int index, const std::string&) {
            progress += done ? "done" : std::to_string(index);
        }));
    }

    static void Declare(PoolDeclaration pool) {
        pool.bundle = "marbles";
        RegisterPool(pool, [](Node& node) { node.Add<Marble>(); });
    }
    int SizeOf(const std::string& pool) const {
        // A pool whose list was not made yet gives -1, which keeps it apart from an empty list.
        return pools->AllObject(pool) ? static_cast<int>(pools->AllObject(pool)->size()) : -1;
    }

    std::string progress;
};

TEST_F(ObjectsPoolTest, ANodeIsLentAgainOnceItIsInactiveInTheHierarchy) {
    Declare({.name = "Red", .count = 2, .isAutoExtend = false});
    FillPools();
    Marble* first = Pools().GetObject<Marble>("Red");
    Node* second = Pools().GetObject("Red");
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_NE(&first->GetNode(), second);
    EXPECT_EQ(Pools().GetObject("Red"), nullptr);
    EXPECT_TRUE(Logged("There is no more available object in Red pool"));

    Node& hidden = Node::Create("Hidden");
    hidden.SetActive(false);
    // The second node stays active itself, but its parent is not. Being inactive in the hierarchy
    // is enough for it to be lent again, even though nobody gave it back.
    second->SetParent(&hidden);
    EXPECT_EQ(Pools().GetObject("Red"), second);

    Pools().DeactivatePool("Red");
    EXPECT_EQ(Pools().GetObject<Marble>("Red"), first);
    // Two loans of the same node leave the count at 1, so lending again does not repeat the
    // set-up.
    EXPECT_EQ(first->setUps, 1);
}

TEST_F(ObjectsPoolTest, AnExhaustedPoolGrowsByOneAndDropsDestroyedNodes) {
    Declare({.name = "Red", .count = 1});
    FillPools();
    Node* first = Pools().GetObject("Red");
    EXPECT_EQ(Pools().GetObject<Marble>("Red")->setUps, 1);
    EXPECT_EQ(SizeOf("Red"), 2);

    Destroy(*first);
    // Destruction takes effect with the frame. The next request then drops the dead entry, finds
    // the other node still in use and adds one: 2 - 1 + 1 = 2.
    RunFrames();
    EXPECT_TRUE(Pools().GetObject("Red")->ActiveSelf());
    EXPECT_EQ(SizeOf("Red"), 2);
    EXPECT_TRUE(Logged("It seems objects in the Red pool has been deleted."));
}

TEST_F(ObjectsPoolTest, BadNamesGiveNothing) {
    ExpectError("There is no object by Blue name in Config");
    EXPECT_EQ(Pools().GetObject<Marble>("Blue"), nullptr);
    EXPECT_EQ(Pools().GetObject(""), nullptr);
    EXPECT_TRUE(Logged("Pool argument passed as null or empty"));

    Declare({.name = "Red"});
    EXPECT_THROW(Declare({.name = "Red"}), std::invalid_argument);
}

TEST_F(ObjectsPoolTest, BackgroundPoolingSkipsDeferredPoolsAndAddsToThoseAskedForEarly) {
    Declare({.name = "Early", .count = 2});
    Declare({.name = "Deferred", .count = 3, .dontInstantiateAtStartup = true});
    Declare({.name = "Last", .count = 1});
    Pools().StartPoolingAsync();
    // Asking before the background work reaches this pool makes its nodes at once. The work later
    // adds its own share, so a declared count of 2 ends as 4.
    EXPECT_NE(Pools().GetObject("Early"), nullptr);
    RunFrames(10);

    EXPECT_EQ(progress, "123done") << "the fixture's own pool is the first";
    EXPECT_EQ(SizeOf("Early"), 4);
    EXPECT_EQ(SizeOf("Deferred"), -1);
    // Even a request to deactivate a deferred pool creates its nodes first.
    Pools().DeactivatePool("Deferred");
    EXPECT_EQ(SizeOf("Deferred"), 3);
}

TEST_F(ObjectsPoolTest, AMissingTemplateEndsPoolingInTurnButNotPoolingAtOnce) {
    Declare({.name = "Lost"});
    Declare({.name = "Deferred", .count = 3, .dontInstantiateAtStartup = true});
    Assets::Remove("marbles", "Lost");

    Pools().StartPoolingAsync();
    RunFrames(10);
    // The fixture's own pool reports step 1, then the missing template stops the run, so neither a
    // later step nor "done" arrives.
    EXPECT_EQ(progress, "1");
    EXPECT_TRUE(Logged("Can't load object Lost in bundle marbles."));
    EXPECT_EQ(Pools().GetObject("Lost"), nullptr);

    // Pooling at once goes on past the missing template and also fills the pool that was deferred.
    Pools().StartPooling2();
    RunFrames(2);
    EXPECT_EQ(SizeOf("Deferred"), 3);
}

}  // namespace
}  // namespace yumbo
