/*
 * Builds small scenes of coloured squares, masks and groups, renders them to a bitmap and compares
 * single pixels with the colour that should be on top. The fixture fixes the scale at 10 pixels
 * for one world unit, so points can be given in world units. Other tests skip the scene: they fill
 * a DrawList by hand and check its vertices, its batches or the painted picture. Colliders and the
 * mapping between world and pointer are checked by plain calls.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/DrawCalls.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteCatalog.h"
#include "engine/gfx/SpriteMask.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/host/FrameCapture.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// A black screen of 100 by 100 pixels that shows the world from -5 to 5.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() {
        world->SetScreenSize({100, 100});
        camera.SetOrthographicSize(5);
        camera.SetBackgroundColor(Color::Black());
    }

    // Every square is centred on the origin unless moved and covers -4 to 4, so squares made by
    // one test overlap and the pixel at the origin tells which is in front.
    SpriteRenderer& Square(Color color, int order = 0, Node* parent = nullptr) {
        auto& square = Node::Create("Square", parent).Add<SpriteRenderer>(Sprite(plain), order);
        square.SetSize(Vec2{8, 8});
        square.SetColor(color);
        return square;
    }

    static SpriteMask& MaskAt(Vec2 position, Node* parent = nullptr) {
        Node& node = Node::Create("Mask", parent);
        node.SetPosition(position);
        return node.Add<SpriteMask>(Vec2{3, 3}, 1.5f);
    }

    // Renders a new frame in each call, so it shows the scene as it is at that moment.
    static Pixel At(Vec2 point) {
        const glm::ivec2 pixel = Camera::WorldToPointer(point);
        return FrameCapture().Take().At(pixel.x, pixel.y);
    }

    SpriteInfo plain{.name = "plain", .size = {200, 200}};
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(DrawingTest, LayerBeatsOrderWhichBeatsTheTree) {
    auto& red = Square(kRed);
    auto& green = Square(kGreen);
    // Layer and order are equal here, so the square created later is in front.
    EXPECT_EQ(At({0, 0}), kGreenPixel);
    red.SetSortingOrder(5);
    EXPECT_EQ(At({0, 0}), kRedPixel);
    green.SetSortingLayer(SortingLayer::Raised);
    EXPECT_EQ(At({0, 0}), kGreenPixel);
    green.SetEnabled(false);
    EXPECT_EQ(At({0, 0}), kRedPixel);
    red.GetNode().SetActive(false);
    EXPECT_EQ(At({0, 0}), kBlackPixel);
}

TEST_F(DrawingTest, AGroupTakesOnePlaceAndKeepsItsMasks) {
    Node& group = Node::Create("Group");
    auto& sorting = group.Add<SortingGroup>(SortKey{.order = 1});
    Square(kRed, 100, &group);
    Square(kGreen, 50, &group);
    MaskAt({0, 0}, &group);
    Square(kBlue, 2).SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    // Orders 100 and 50 count only within the group, which as a whole has order 1, below blue's 2.
    // Blue hides inside masks, yet shows here: the group's mask does not reach it.
    EXPECT_EQ(At({0, 0}), kBluePixel);
    sorting.SetSortingOrder(3);
    EXPECT_EQ(At({0, 0}), kRedPixel);
}

TEST_F(DrawingTest, OverlappingMasksSplitASpriteWithoutGapsOrDoubleBlending) {
    auto& veil = Square(kRed.WithAlpha(0.5f));
    MaskAt({-0.73f, 0.11f});
    // The negative scale mirrors the mask and so reverses the direction of its outline, which must
    // not change what it covers.
    MaskAt({0.91f, 0.37f}).GetNode().SetLocalScale({-1, 1});
    const Bitmap whole = FrameCapture().Take();
    veil.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const Bitmap inside = FrameCapture().Take();
    // Half red over black is 127.5, rounded to 128.
    EXPECT_EQ(At({1.5f, 0})[0], 128);
    EXPECT_EQ(At({3, 3}), kBlackPixel);
    veil.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    const Bitmap outside = FrameCapture().Take();

    for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
        // Each pixel must belong to exactly one of the two pictures. A gap along an edge would
        // make the sum too small, and a pixel blended twice where the masks overlap would make it
        // too large.
        ASSERT_EQ(inside.pixels[i][0] + outside.pixels[i][0], whole.pixels[i][0]) << i;
    }
}

TEST_F(DrawingTest, AMaskActsOnlyWithinItsOrderRange) {
    auto& red = Square(kRed);
    red.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    MaskAt({0, 0}).SetOrderRange(2, 6);
    // The lower bound is exclusive and the upper one inclusive: with 2 to 6, order 2 is not masked
    // in but 6 is.
    for (const auto [order, visible] : {std::pair{2, false}, {3, true}, {6, true}, {7, false}}) {
        red.SetSortingOrder(order);
        EXPECT_EQ(At({0, 0}), visible ? kRedPixel : kBlackPixel) << order;
    }
}

TEST_F(DrawingTest, AMaskOfSeveralPiecesFollowsAnOutlineThatIsNotConvex) {
    auto& red = Square(kRed);
    red.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // An L: the lower row and the left column of a square of side 4.
    const Rect pieces[] = {{{-2, -2}, {2, -1}}, {{-2, -1}, {-1, 2}}};
    // The point (0.5, 0.5) is inside the square around the L but in neither piece, so it tells the
    // true outline from a bounding box.
    Node::Create("Mask").Add<SpriteMask>().SetRects(pieces);
    for (const auto& [point, inside] : {std::pair{Vec2{1.5f, -1.5f}, true},
                                        {Vec2{-1.5f, 1.5f}, true},
                                        {Vec2{-1.5f, -1.5f}, true},
                                        {Vec2{0.5f, 0.5f}, false}}) {
        EXPECT_EQ(At(point), inside ? kRedPixel : kBlackPixel) << point.x << ", " << point.y;
    }
    red.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(At({0.5f, 0.5f}), kRedPixel);
    EXPECT_EQ(At({1.5f, -1.5f}), kBlackPixel);
}

TEST_F(DrawingTest, ARendererHeedsOnlyTheMaskChannelsThatItNames) {
    // Channels are bits, so the two can be joined with |. The masks overlap around x = 0, but the
    // points tested at -1 and 1 lie in one mask each.
    constexpr MaskChannels kFirst = 2, kSecond = 4;
    auto& red = Square(kRed);
    MaskAt({-1, 0}).SetChannel(kFirst);
    MaskAt({1, 0}).SetChannel(kSecond);
    for (const auto [heeded, leftShows, rightShows] :
         {std::tuple{kFirst, false, true}, {kSecond, true, false}, {kFirst | kSecond, false, false}}) {
        red.SetMaskInteraction(MaskInteraction::VisibleOutsideMask, heeded);
        EXPECT_EQ(At({-1, 0}), leftShows ? kRedPixel : kBlackPixel) << heeded;
        EXPECT_EQ(At({1, 0}), rightShows ? kRedPixel : kBlackPixel) << heeded;
    }
    // Unless told otherwise, a renderer heeds the default channel alone.
    red.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(At({-1, 0}), kRedPixel);
}

TEST_F(DrawingTest, OpacityAndAdditiveBlendingCombine) {
    Square(kRed);
    Node& parent = Node::Create("Parent");
    parent.SetOpacity(0.5f);
    Square(kGreen, 1, &parent).SetBlend(Blend::Additive);
    // The parent's opacity halves the green, 127.5 rounded to 128. Additive blending leaves the
    // red beneath at its full 255.
    EXPECT_EQ(At({0, 0}), (Pixel{255, 128, 0, 255}));
}

TEST_F(DrawingTest, RenderersBeneathACanvasAreLeftToIt) {
    // Claims the renderers below it but draws nothing, so any red on the screen must have come by
    // the ordinary way.
    struct IdleCanvas : Component, Drawable {
        SortKey Sorting() const override { return {}; }
        void Draw(DrawList&, const Affine&) override {}
        bool DrawsRenderersBelow() const override { return true; }
    };
    auto& red = Square(kRed, 0, &Node::Create("Canvas").Add<IdleCanvas>().GetNode());
    EXPECT_EQ(At({0, 0}), kBlackPixel);
    red.SetOverridesSorting(true);
    EXPECT_EQ(At({0, 0}), kRedPixel);
}

TEST_F(DrawingTest, TheCameraMapsTheWorldToPointerPositions) {
    camera.GetNode().SetPosition({1, 0});
    // With the camera at x = 1 the point is 2 right of and 4 above the centre: 50 + 20 = 70 and 50
    // - 40 = 10, as pointer y grows downwards.
    EXPECT_LT(Distance(Camera::WorldToPointer({3, 4}), {70, 10}), 1e-3f);
    EXPECT_LT(Distance(Camera::PointerToWorld({70, 10}), {3, 4}), 1e-3f);
}

TEST_F(DrawingTest, SpritesOfOneAtlasShareADrawCall) {
    for (const char* name : {"fx/dot", "fx/star", "fx/dot"}) Node::Create(name).Add<SpriteRenderer>(Sprite(name));
    FrameBuilder frame;
    const DrawList& list = frame.Build();
    // Four vertices for each of the three sprites.
    EXPECT_EQ(list.Vertices().size(), 12u);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawingTest, BatchesJoinUnlessSomethingBetweenThemOverlaps) {
    DrawList list;
    list.Begin({100, 100});
    const auto add = [&](Blend blend, float left) {
        list.SetBlend(blend);
        list.AddRect({{left, 0}, {left + 10, 10}}, kRed);
    };
    for (const float left : {0, 20}) {
        add(Blend::Alpha, left);
        add(Blend::Additive, left);
    }
    // This is rectangle 4, from 25 to 35. It overlaps the additive rectangle 3 (20 to 30), so it
    // cannot be moved before it into the first alpha call. Rectangle 2 can pass rectangle 1, as
    // they do not touch.
    add(Blend::Alpha, 25);

    DrawCalls calls;
    calls.Plan(list);
    std::vector<std::vector<int>> rectsByCall;
    for (const DrawList::Batch& call : calls.Batches()) {
        auto& rects = rectsByCall.emplace_back();
        // A rectangle has 6 indices and 4 vertices, so the first index of each six, divided by 4,
        // gives its number in the order of adding.
        for (size_t i = 0; i < call.indexCount; i += 6) rects.push_back(calls.Indices()[call.firstIndex + i] / 4);
    }
    EXPECT_EQ(rectsByCall, (std::vector<std::vector<int>>{{0, 2}, {1, 3}, {4}}));
}

TEST_F(DrawingTest, AMissingSpriteIsAnErrorAndEmpty) {
    ExpectError("fx/no_such_thing");
    EXPECT_EQ(Sprite("fx/no_such_thing"), Sprite());
    EXPECT_EQ(Sprite(""), Sprite());
}

TEST_F(DrawingTest, NestedClipsCutShapesWithoutSplittingTheBatch) {
    DrawList list;
    list.Begin({10, 10});
    list.PushClip({{2, 0}, {6, 10}});
    list.PushClip({{4, 0}, {9, 3}});
    list.AddRect({{-100, -100}, {100, 100}}, kRed);
    list.PopClip();
    list.AddRect({{0, 9}, {10, 10}}, kGreen);

    const Bitmap picture = SoftwarePainter().Paint(list, Color::Black());
    // The inner clip is cut by the outer one: x from 4 to 6 and y from 0 to 3 remain, 2 by 3
    // pixels. After the pop the outer clip holds again and leaves 4 green pixels of the row.
    EXPECT_EQ(std::ranges::count(picture.pixels, kRedPixel), 2 * 3);
    EXPECT_EQ(std::ranges::count(picture.pixels, kGreenPixel), 4);
    // The list's y grows upwards while bitmap rows count from the top, so red at y 0 to 3 lands in
    // the last rows.
    EXPECT_EQ(picture.At(4, 9), kRedPixel);
    // The clips cut the vertices themselves; no batch has to end for them.
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST_F(DrawingTest, SlicedBordersKeepTheirSizeUntilTheyNoLongerFit) {
    plain.borders = {20, 20, 20, 20};
    // Borders of 20 and 20 fit into a height of 60. In a height of 10 they are scaled by 10 / 40,
    // and the width follows the same factor, so the corner is 5 by 5.
    for (const auto& [size, corner] : {std::pair{Vec2{90, 60}, 20.f}, {{90, 10}, 5.f}}) {
        DrawList list;
        list.Begin({100, 100});
        list.AddSliced(Sprite(plain), {{0, 0}, size}, kRed);
        EXPECT_EQ(list.Vertices()[2].position, Vec2(corner));
    }
}

TEST_F(DrawingTest, ASpriteDrawsWithinItsBoundsWhicheverWayItIsFlipped) {
    SpriteRenderer& square = Square(Color::White());
    square.SetSize(Vec2{3, 3});
    // With the pivot in a corner the centre of the bounds is off the origin, so the opposite point
    // lies outside the square and must stay black. A pivot in the middle would make both points
    // the same.
    square.SetPivot({0, 0});
    for (const auto& [flipX, flipY] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        square.SetFlipX(flipX);
        square.SetFlipY(flipY);
        const Rect bounds = square.Bounds();
        EXPECT_EQ(bounds.Size(), Vec2(3, 3));
        EXPECT_EQ(At(bounds.Center())[0], 255) << flipX << flipY;
        EXPECT_EQ(At(-bounds.Center())[0], 0) << flipX << flipY;
    }
}

TEST_F(DrawingTest, TheNearestColliderOfTheHighestPriorityIsHit) {
    auto& left = Node::Create("Left").Add<Collider>(Vec2{4, 4}, Vec2{-1, 0});
    auto& right = Node::Create("Right").Add<Collider>(Vec2{4, 4}, Vec2{1, 0});
    // Both colliders contain the point; the left centre is 0.5 away, the right one 1.5.
    EXPECT_EQ(Collider::TopmostAt({-0.5f, 0}), &left);
    EXPECT_EQ(Collider::TopmostAt({0, 3}), nullptr);
    right.SetPriority(1);
    EXPECT_EQ(Collider::TopmostAt({-0.5f, 0}), &right);
    // Scaled to nothing, the right collider can no longer be hit, despite its priority.
    right.GetNode().SetLocalScale(0);
    left.GetNode().SetActive(false);
    EXPECT_EQ(Collider::TopmostAt({-0.5f, 0}), nullptr);
}

}  // namespace
}  // namespace yumbo
