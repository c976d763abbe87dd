#include <csignal>

#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/host/Letterbox.h"
#include "engine/host/Window.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using WindowTest = WorldTest;

TEST_F(WindowTest, OnlyWindowsWiderThanThreeToFourAreLetterboxed) {
    EXPECT_EQ(PlayArea({1080, 2340}), (Rect{{0, 0}, {1080, 2340}}));
    EXPECT_EQ(PlayArea({1600, 900}), (Rect{{462, 0}, {1137, 900}}));
    for (const Vec2& sliver : {Vec2{1, 900}, Vec2{900, 1}, Vec2{0, 0}}) EXPECT_FALSE(PlayArea(sliver).IsEmpty());
}

TEST_F(WindowTest, AClickArrivesInPlayAreaPixelsAndASignalQuitsCleanly) {
    struct Witness : Component {
        void Update() override {
            if (Input::PointerWentDown()) click = Input::PointerPosition();
            std::raise(SIGTERM);
        }
        void OnApplicationQuit() override { toldOfQuit = true; }

        std::optional<Vec2> click;
        bool toldOfQuit = false;
    };
    const auto& witness = Node::Create("Witness").Add<Witness>();

    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window({.title = "Test", .icon = "app/icon", .size = {400, 200}});
    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 20}};
    SDL_PushEvent(&click);
    window.Run(*world);

    EXPECT_EQ(Device::ScreenSize(), Vec2(150, 200));
    EXPECT_EQ(witness.click, Vec2(10, 20));
    EXPECT_TRUE(witness.toldOfQuit);
}

}  // namespace
}  // namespace yumbo
