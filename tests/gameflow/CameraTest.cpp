/*
 * Checks how the camera's size follows the shape of the window: first the bare formula, then the
 * manager that applies it with the shipped configuration, and last the limits on moving the
 * camera.
 */
#include "engine/gfx/Camera.h"
#include "gameflow/camera/CameraMover.h"
#include "gameflow/camera/FCameraManager.h"
#include "gameflow/root/FSVantoGameManagerConfig.h"
#include "player/Neighbours.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

using CameraTest = FrameworkTest;

TEST_F(CameraTest, OnlyTheChosenShapesAreFitted) {
    using enum ECameraSizeHandleType;
    // Stands for an empty result, which means that the camera keeps its size; no fitted size is
    // negative.
    constexpr float untouched = -1;
    const struct {
        float aspect;
        ECameraSizeHandleType type;
        float size;
    } cases[] = {
        {0.5f, Narrower, 11.25f}, {0.5f, Both, 11.25f},        {0.5f, Wider, untouched},
        {0.6f, Wider, 9.375f},    {0.6f, Narrower, untouched}, {0.5625f, Wider, 10},
    };
    // Fitting keeps the width: 0.5625 * 10 = 5.625, which gives 11.25 at an aspect of 0.5 and
    // 9.375 at 0.6. A window of exactly the reference shape counts as Wider and gets its size of
    // 10 back.
    for (const auto& [aspect, type, size] : cases) {
        EXPECT_FLOAT_EQ(FittedCameraSize({0.5625f, 10, type}, aspect).value_or(untouched), size) << aspect;
    }
}

TEST_F(CameraTest, TheBoardKeepsItsWidthAsTheWindowIsResized) {
    const auto config = Resources().LoadAsset<FSVantoGameManagerConfig>("streaming", "VantoGameManagerConfig");
    testing::NiceMock<neighbours::MockVantoGameManager> game;
    // The mock hands out a bare pointer, so the loaded asset has to be held by this test for as
    // long as the manager is used.
    ON_CALL(game, Config).WillByDefault(testing::Return(config.get()));
    const auto& camera = Node::Create("Camera").Add<Camera>();
    FCameraManager manager(game);

    world->SetScreenSize({1080, 2400});
    manager.FollowWindow();
    // Half the width seen: at 1080 x 2400 the aspect is 0.45, so the size must be 6.25.
    EXPECT_FLOAT_EQ(camera.OrthographicSize() * camera.Aspect(), 2.8125f);
    world->SetScreenSize({1440, 1920});
    manager.FollowWindow();
    // At an aspect of 0.75 the same width would need a size of only 3.75; the camera stays at 4.8
    // and shows more at the sides.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.8f);
}

TEST_F(CameraTest, TheMoverStaysWithinItsLimits) {
    Node& node = Node::Create("Camera");
    node.Add<Camera>();
    CameraMover({.IsMoveingHorizontal = true}).SetRestrictCameraPosition({100, 3});
    // 100 is cut to the limit of 6, and the 3 is ignored because only horizontal movement is
    // switched on.
    EXPECT_EQ(node.Position(), (Vec2{6, 0}));
}

}  // namespace
}  // namespace yumbo
