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

TEST_F(WindowTest, TheDesktopsEditingKeysAndItsMiddleButtonReachTheFields) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Key key;
    };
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
    EXPECT_EQ(paste->position, Vec2(50, 80));
    middle.button.type = SDL_MOUSEBUTTONUP;
    EXPECT_FALSE(TranslateInput(middle, Affine{}, {0, 0}));
}

}  // namespace
}  // namespace yumbo
