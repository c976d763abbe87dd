// The bases of the team's and the level's popups keep their own books, whatever the hooks of a screen do: screens that
// override every hook and call no base still have their buttons live on entry and dead as they close, and still play
// their way out before they leave.
#include "engine/ui/Button.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/popups/common/LevelPopup.h"
#include "look/Kit.h"
#include "social/common/SocialPopup.h"
#include "support/ScreensTest.h"

namespace yumbo {
namespace {

constexpr float kLeavingSeconds = 0.3f;

// What both kinds of popup below answer.
struct Probe {
    virtual ~Probe() = default;
    virtual bool ButtonsLive() const = 0;
    virtual bool Open() const = 0;
    virtual void Leave() = 0;
    int entries = 0;
    int exits = 0;
    int closings = 0;
};

template <class Base>
struct Quiet : Base, Probe {
    template <class... Args>
    explicit Quiet(Args... args) : Base(args...) {}

    bool Open() const override { return this->IsOpen(); }
    void Leave() override { this->Close(); }
    Task<> OnEnter() override {
        ++entries;
        co_return;
    }
    Task<> OnExit() override {
        ++exits;
        co_return;
    }
    Task<> OnClosing() override {
        ++closings;
        co_return;
    }
};

struct QuietSocialPopup : Quiet<SocialPopup> {
    QuietSocialPopup() : Quiet(kLeavingSeconds) {}
    bool ButtonsLive() const override { return _buttons.front()->Interactable(); }
    static void LayOut(QuietSocialPopup& screen) { screen.BuildPopup({.title = "Sure"}, look::Paragraph("Sure")); }
};

struct QuietLevelPopup : Quiet<LevelPopup> {
    QuietLevelPopup() : Quiet(kLeavingSeconds) {}
    bool ButtonsLive() const override { return AreButtonsLive(); }
    static void LayOut(QuietLevelPopup& screen) {
        screen.Frame({.title = "Sure", .onClose = Bind(screen, &QuietLevelPopup::Leave)}, look::Paragraph("Sure"),
                     look::Button(look::Primary, "Yes", Bind(screen, &QuietLevelPopup::Leave)));
    }
};

class AreaBasesTest : public ScreensTest {
protected:
    AreaBasesTest() {
        RegisterScreen<QuietSocialPopup>("Social", QuietSocialPopup::LayOut);
        RegisterScreen<QuietLevelPopup>("Level", QuietLevelPopup::LayOut);
    }
};

TEST_F(AreaBasesTest, AScreenThatCallsNoBaseStillHasItsButtonsAndItsWayOut) {
    for (const std::string name : {"Social", "Level"}) {
        const Ref<Probe> popup = Await(Screens().ShowAsync<Probe>(name));
        RunFor(1);
        EXPECT_TRUE(popup->ButtonsLive()) << name;

        popup->Leave();
        EXPECT_FALSE(popup->ButtonsLive()) << name;
        RunFor(kLeavingSeconds / 2);
        EXPECT_TRUE(popup->Open()) << name << " left before its way out was over";
        RunFor(kLeavingSeconds);
        EXPECT_FALSE(popup->Open()) << name;

        Await(Screens().ShowAsync(name));
        RunFor(1);
        EXPECT_TRUE(popup->ButtonsLive()) << name;
        EXPECT_EQ(popup->entries, 2) << name;
        EXPECT_EQ(popup->exits, 1) << name;
        EXPECT_EQ(popup->closings, 1) << name;
        Screens().CloseAllElement();
    }
}

}  // namespace
}  // namespace yumbo
