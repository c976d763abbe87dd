/*
 * Checks the life of nodes and components: the order of their hooks, changes to the tree in the
 * middle of an update, and changes of parent. Diary appends a word to a string of the test for
 * each hook, so one comparison covers both the order and the number of calls. The string must
 * outlive the component, which keeps only a reference.
 */
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using SceneTest = WorldTest;

struct Diary : Component {
    explicit Diary(std::string& page) : page(page) {}
    void Awake() override { page += "awake "; }
    void OnEnable() override { page += "enable "; }
    void Start() override { page += "start "; }
    void Update() override {
        page += "update ";
        // Runs after the word is written, so the entry stands even if the callback throws.
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { page += "disable "; }
    void OnDestroy() override { page += "destroy "; }

    std::string& page;
    std::function<void()> onUpdate;
};

TEST_F(SceneTest, HooksComeInOrderAndNothingWakesWhileATemplateIsBuilt) {
    std::string page;
    Node& node = Node::Instantiate("Root", [&](Node& root) {
        root.AddChild("Child").Add<Diary>(page);
        page += "built ";
    });
    RunFrames();
    node.SetActive(false);
    RunFrames();
    node.SetActive(true);
    Destroy(node);
    RunFrames(2);
    // Start comes once although the node is enabled twice. The last update follows the call to
    // Destroy, which therefore takes effect only later in the frame.
    EXPECT_EQ(page, "built awake enable start update disable enable update disable destroy ");
}

TEST_F(SceneTest, TheTreeMayChangeDuringDispatchAndAnExceptionStopsAtItsComponent) {
    std::string page;
    std::string otherPage;
    const Ref<Node> root = Node::Create("Root");
    root->AddChild("Vandal").Add<Diary>(page).onUpdate = [&] {
        // A hundred additions make it likely that the containers being walked have to grow during
        // the walk.
        for (int i = 0; i < 100; ++i) root->AddChild("New").Add<Diary>(page);
        Destroy(*root);
        Destroy(root->Child(0));
        throw std::runtime_error("vandal");
    };
    Node::Create("Bystander").Add<Diary>(otherPage);
    RunFrames(2);
    ExpectError("vandal");
    EXPECT_FALSE(root);
    // Two updates in two frames: the exception cost the other component nothing.
    EXPECT_EQ(otherPage, "awake enable start update update ");
}

TEST_F(SceneTest, ReparentingKeepsEitherTheWorldOrTheLocalPlace) {
    Node& parent = Node::Create("Parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(90);
    // With the local place kept, (1, 0) is doubled, turned by 90 degrees to (0, 2) and moved by
    // 10, giving (10, 2) at scale 2.
    for (auto [stays, place, scale] : {std::tuple{true, Vec2{1, 0}, 1.0f}, {false, {10, 2}, 2.0f}}) {
        Node& child = Node::Create("Child");
        child.SetLocalPosition({1, 0});
        child.SetParent(&parent, stays);
        EXPECT_LT(Distance(child.Position(), place), 1e-4);
        EXPECT_FLOAT_EQ(child.WorldScale().x, scale);
    }
    // A node under its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&parent.Child(0)), std::logic_error);
}

}  // namespace
}  // namespace yumbo
