/*
 * Checks the window layer from geometry to input: the play area within a window, the fitting of a
 * kept window place into a display, and the translation of SDL events. One test runs a real Window
 * on SDL's dummy video driver, where a queued click must reach a component and a signal must end
 * the loop. The other tests call the functions directly and need no window.
 */
#include <csignal>

#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/host/Letterbox.h"
#include "engine/host/SdlInput.h"
#include "engine/host/Window.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using WindowTest = WorldTest;

TEST_F(WindowTest, OnlyWindowsWiderThanThreeToFourAreLetterboxed) {
    EXPECT_EQ(PlayArea({1080, 2340}), (Rect{{0, 0}, {1080, 2340}}));
    // The height allows 900 * 3 / 4 = 675 pixels of width. Centred, that starts at 462.5, which is
    // cut to 462, and ends at 1137.
    EXPECT_EQ(PlayArea({1600, 900}), (Rect{{462, 0}, {1137, 900}}));
    for (const Vec2& sliver : {Vec2{1, 900}, Vec2{900, 1}, Vec2{0, 0}}) EXPECT_FALSE(PlayArea(sliver).IsEmpty());
}

// A place kept on a larger display: 540 by 960 on 1366 by 768, under a title bar of 24 and borders of 4.
TEST_F(WindowTest, AKeptPlaceIsBroughtInsideTheDisplayFrameAndAll) {
    constexpr SDL_Rect kUsable{0, 0, 1366, 768};
    constexpr Window::Borders kFrame{.top = 24, .left = 4, .bottom = 4, .right = 4};
    struct Case {
        const char* what;
        SDL_Rect place;
        Window::Borders borders;
        SDL_Rect expected;
    };
    // Position is that of the outer frame, while width and height are those of the content. The
    // frame leaves 1358 by 740, so "too tall" shrinks in proportion to 540 * 740 / 960 = 416, and
    // "below" ends at 100 + 28 + 640 = 768.
    for (const auto& [what, place, borders, expected] : {
             Case{"too tall", {100, 50, 540, 960}, kFrame, {100, 0, 416, 740}},
             {"too tall, no frame", {100, 50, 540, 960}, {}, {100, 0, 432, 768}},
             {"above", {100, -50, 360, 640}, kFrame, {100, 0, 360, 640}},
             {"below", {100, 500, 360, 640}, kFrame, {100, 100, 360, 640}},
             {"past the right", {1200, 40, 360, 640}, kFrame, {998, 40, 360, 640}},
             {"past the left", {-300, 40, 360, 640}, kFrame, {0, 40, 360, 640}},
             {"too wide", {0, 0, 2000, 500}, kFrame, {0, 0, 1358, 339}},
             {"already inside", {300, 60, 360, 640}, kFrame, {300, 60, 360, 640}},
         }) {
        const SDL_Rect inside = Window::Inside(place, borders, kUsable);
        EXPECT_EQ(std::tuple(inside.x, inside.y, inside.w, inside.h),
                  std::tuple(expected.x, expected.y, expected.w, expected.h))
            << what;
    }
    // On a second display to the right, with a panel at its top.
    const SDL_Rect inside = Window::Inside({1500, -20, 540, 960}, {}, {1366, 30, 1920, 1050});
    EXPECT_EQ(std::tuple(inside.x, inside.y, inside.w, inside.h), std::tuple(1500, 30, 540, 960));
}

TEST_F(WindowTest, AClickArrivesInPlayAreaPixelsAndASignalQuitsCleanly) {
    struct Witness : Component {
        void Update() override {
            if (Input::PointerWentDown()) click = Input::PointerPosition();
            // Raised after the click is read, so one frame is enough for both. Run must turn the
            // signal into an ordinary quit, as its default action would end the test process.
            std::raise(SIGTERM);
        }
        void OnApplicationQuit() override { toldOfQuit = true; }

        std::optional<Vec2> click;
        bool toldOfQuit = false;
    };
    const auto& witness = Node::Create("Witness").Add<Witness>();

    // Set before the window is made, because SDL chooses its driver when video starts. The
    // override priority also beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Window window({.title = "Test", .icon = "app/icon", .size = {400, 200}});
    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 20}};
    SDL_PushEvent(&click);
    window.Run(*world);

    // A height of 200 allows a width of 150, which leaves bars of 125 at the sides. The click at
    // 135 therefore arrives at 10.
    EXPECT_EQ(Device::ScreenSize(), Vec2(150, 200));
    EXPECT_EQ(witness.click, Vec2(10, 20));
    EXPECT_TRUE(witness.toldOfQuit);
}

TEST_F(WindowTest, TheDesktopsEditingKeysAndItsMiddleButtonReachTheFields) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Key key;
    };
    // Left and right modifiers are separate bits, so both sides are tried. Delete changes its
    // meaning with Shift.
    for (const auto& [sym, mod, key] : {Case{SDLK_x, KMOD_LCTRL, Key::Cut},
                                        {SDLK_DELETE, KMOD_LSHIFT, Key::Cut},
                                        {SDLK_INSERT, KMOD_RSHIFT, Key::Paste},
                                        {SDLK_INSERT, KMOD_LCTRL, Key::Copy},
                                        {SDLK_v, KMOD_RCTRL, Key::Paste},
                                        {SDLK_DELETE, KMOD_NONE, Key::Delete}}) {
        SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = sym, .mod = mod}}};
        const std::optional<RawInput> input = TranslateInput(press, Affine{}, {0, 0});
        ASSERT_TRUE(input) << SDL_GetKeyName(sym) << " " << mod;
        EXPECT_EQ(input->key, key) << SDL_GetKeyName(sym) << " " << mod;
    }

    SDL_Event middle{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_MIDDLE, .x = 30, .y = 40}};
    const std::optional<RawInput> paste = TranslateInput(middle, Affine::From({-10, 0}, 0, {2, 2}), {0, 0});
    ASSERT_TRUE(paste);
    EXPECT_EQ(paste->type, RawInput::Type::PasteClick);
    // Scaled by 2 and then shifted by -10: 30 * 2 - 10 = 50 and 40 * 2 = 80.
    EXPECT_EQ(paste->position, Vec2(50, 80));
    // Only the press pastes; if the release did too, one click would paste twice.
    middle.button.type = SDL_MOUSEBUTTONUP;
    EXPECT_FALSE(TranslateInput(middle, Affine{}, {0, 0}));
}

}  // namespace
}  // namespace yumbo
