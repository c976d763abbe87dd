#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/PressRuns.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "look/ClickSound.h"
#include "look/Kit.h"
#include "look/Localizer.h"
#include "look/Text.h"
#include "support/WidgetTest.h"

namespace yumbo::look {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Right to left, it stands in for shaping with brackets and for local digits with letters.
struct TwoLanguages final : Object, Localizer {
    std::string TextOf(std::string_view key) const override {
        return std::string(key) + (rightToLeft ? "!{0}" : " {0}");
    }
    std::string Shape(std::string_view text) const override {
        return fmt::format(fmt::runtime(rightToLeft ? "[{}]" : "{}"), text);
    }
    std::string LocalDigits(std::string_view text) const override {
        std::string converted(text);
        if (rightToLeft) std::ranges::replace(converted, '7', 'V');
        return converted;
    }
    bool IsRightToLeft() const override { return rightToLeft; }

    bool rightToLeft = false;
};

class KitTest : public WidgetTest {
protected:
    Component& NewScreen(std::string name) { return canvas->GetNode().AddChild(std::move(name)).Add<Component>(); }
    Callback<> Note(std::string what) {
        return Unowned([this, what] { notes.push_back(what); });
    }

    std::vector<std::string> notes;
};

TEST_F(KitTest, LabelsAndRowsFollowTheLanguageEvenWhileHidden) {
    TwoLanguages languages;
    SetLocalizer(languages);
    Ref<Node> row, first;
    Ref<Text> overwritten;
    Screen(NewScreen("S"), Row(Label(Format("Level", 7)).Into(first), Label(Digits(17)), Label(Plain("<b>7</b>")),
                               Label("Old").Into(overwritten))
                               .Into(row));
    overwritten->SetText("Mine");
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Level 7", "17", "<b>7</b>", "Mine"));
    EXPECT_LT(PointOf(*first).x, 540);

    row->SetActive(false);
    languages.rightToLeft = true;
    NotifyLanguageChanged();
    row->SetActive(true);
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("[Level!V]", "1V", "[<b>7</b>]", "Mine"));
    EXPECT_GT(PointOf(*first).x, 540);
}

TEST_F(KitTest, NumbersAreGroupedInThousands) {
    for (const auto& [number, text] : {std::pair{0, "0"}, {999, "999"}, {1000, "1,000"}, {-123456, "-123,456"}}) {
        EXPECT_EQ(Grouped(number).Display(), text);
    }
}

TEST_F(KitTest, AButtonSquashesSoundsAndActsUnlessItIsLockedAndGrey) {
    SetClickSound(Note("sound"));
    Ref<ui::Button> button;
    Ref<ui::Image> face;
    Screen(NewScreen("S"), Button(Primary, "Play", Note("play")).Into(button).Into(face));
    Tap("S/Play");
    EXPECT_LT(face->GetRect().Squash().y, 1);
    RunFor(1);
    EXPECT_EQ(face->GetRect().Squash(), Vec2(1, 1));

    button->SetInteractable(false);
    TapAt(PointOf(button->GetNode()));
    EXPECT_EQ(face->GetSprite().Name(), "ui/button_grey");
    EXPECT_THAT(notes, ElementsAre("sound", "play"));
}

TEST_F(KitTest, APopupKeepsTapsFromTheOneBelowAndDimsIt) {
    Component& lower = NewScreen("Lower");
    Component& upper = NewScreen("Upper");
    Popup(lower, {.onClose = Note("close")}, Space(1200), Button(Primary, "Buy"));
    Popup(upper, {}, Paragraph("Sure"), Button(Primary, "Yes"));
    RunFor(0.5);
    EXPECT_THAT(Reachable(), ElementsAre("Upper/Yes"));
    EXPECT_EQ(upper.GetNode().Find("Veil")->Opacity(), 1);
    EXPECT_EQ(lower.GetNode().Find("Veil")->Opacity(), 0);

    upper.GetNode().SetActive(false);
    EXPECT_THAT(Reachable(), ElementsAre("Lower/Buy", "Lower/Close"));
}

// A button that spends waits while anything brings its popup in: the kit's own growth, or a clip that the screen plays
// each time it is switched on. Meanwhile it keeps its look, and the close button works.
TEST_F(KitTest, AButtonThatSpendsTakesNoTapUntilItsPopupHasComeIn) {
    struct Case {
        float slideSeconds;  // zero: no clip
        double stillComing;
        double arrived;
    };
    for (const auto [slideSeconds, stillComing, arrived] : {Case{0, 0.2, 0.4}, {0.8f, 0.6, 1}}) {
        notes.clear();
        Component& screen = NewScreen("S");
        Ref<Node> frame;
        Ref<ui::Image> face;
        Popup(screen, {.onClose = Note("close"), .frame = &frame}, Space(100),
              Button(Primary, "Buy", Note("buy")).Spends().Into(face));
        if (slideSeconds > 0)
            screen.GetNode().Add<Animation>().Autoplay(Clip("In").SlideIn(frame, {0, -300}, 0, slideSeconds));
        // Each showing comes in again.
        for (int showing = 0; showing < 2; ++showing) {
            screen.GetNode().SetActive(false);
            screen.GetNode().SetActive(true);
            RunFor(stillComing);
            EXPECT_THAT(Reachable(), ElementsAre("S/Close")) << slideSeconds;
            const Vec2 point = PointOf(face->GetNode());
            TapAt(point);
            EXPECT_EQ(face->GetSprite().Name(), "ui/button_green") << slideSeconds;
            // Nor does a press that began too early count once the popup is in, nor a tap before the player pauses.
            Point(RawInput::Type::PointerDown, point);
            RunFor(arrived - stillComing);
            Point(RawInput::Type::PointerUp, point);
            EXPECT_THAT(Reachable(), ElementsAre("S/Close")) << slideSeconds;
            RunFor(ui::PressRuns::kPause);
            Tap("S/Buy");
        }
        Tap("S/Close");
        EXPECT_THAT(notes, ElementsAre("buy", "buy", "close")) << slideSeconds;
        Destroy(screen.GetNode());
        RunFrames();
    }
}

// Quick taps that began while a button that spends came in make one run with those that follow, however long it goes
// on, and buy nothing. Once the pointer has stayed up for a pause, a tap buys at once.
TEST_F(KitTest, QuickTapsFromBeforeAButtonThatSpendsCameInBuyOnlyAfterAPause) {
    struct Case {
        double up;  // seconds between a tap and the next
        bool buys;
    };
    for (const auto [up, buys] :
         {Case{0.1, false}, {0.45, false}, {0.6, false}, {0.9, false}, {ui::PressRuns::kPause, true}}) {
        notes.clear();
        Component& screen = NewScreen("S");
        Ref<ui::Image> face;
        Popup(screen, {}, Space(100), Button(Primary, "Buy", Note("buy")).Spends().Into(face));
        for (double tapped = 0; tapped < 5; tapped += up) {
            TapAt(PointOf(face->GetNode()));
            RunFor(up);
        }
        EXPECT_EQ(notes.size() > 3, buys) << up;
        if (!buys) {
            EXPECT_THAT(notes, IsEmpty()) << up;
            EXPECT_THAT(Reachable(), IsEmpty()) << up;
            RunFor(ui::PressRuns::kPause - up);
            Tap("S/Buy");
            EXPECT_THAT(notes, ElementsAre("buy")) << up;
        }
        Destroy(screen.GetNode());
        RunFrames();
    }
}

// A button that spends waits, too, while it moves on the screen by any means, as a page does that slides in under a tab
// or a swipe. A run of taps that began before it stood still buys nothing, at any pace; once the player pauses, a tap
// buys.
TEST_F(KitTest, AButtonThatSpendsTakesNoTapWhileItMoves) {
    for (const double every : {0.25, 0.5, 0.9}) {
        notes.clear();
        Component& screen = NewScreen("S");
        Ref<ui::Image> face;
        Screen(screen, Button(Primary, "Buy", Note("buy")).Spends().Into(face));
        RunFor(0.5);
        const Vec2 point = PointOf(face->GetNode());
        // The tap that sends the page away and back begins the run.
        TapAt({10, 10});
        int reachableWhileMoving = 0;
        for (int frame = 30; frame >= 0; --frame) {
            screen.GetNode().SetOffset({frame * 30.0f, 0});
            RunFrames();
            reachableWhileMoving += frame > 0 && !Reachable().empty();
        }
        EXPECT_EQ(reachableWhileMoving, 0) << every;
        for (double tapped = 0; tapped < 3; tapped += every) {
            TapAt(point);
            RunFor(every);
        }
        EXPECT_THAT(notes, IsEmpty()) << every;
        RunFor(ui::PressRuns::kPause);
        TapAt(point);
        EXPECT_THAT(notes, ElementsAre("buy")) << every;
        Destroy(screen.GetNode());
        RunFrames();
    }
}

// A frame that comes late under load takes in a tap that happened a while before it. The pause before that tap is what
// the player left, not what the frames make of it: a steady tapper stays in the run, and a real pause still buys.
TEST_F(KitTest, APressCountsFromWhenItHappenedNotFromTheFrameThatTookItIn) {
    constexpr double kEvery = 0.9;
    constexpr double kLate = 0.2;
    Component& screen = NewScreen("S");
    Ref<ui::Image> face;
    Popup(screen, {}, Space(100), Button(Primary, "Buy", Note("buy")).Spends().Into(face));
    const auto tapTakenLate = [&](double late) {
        RunFor(late);
        for (const auto type : {RawInput::Type::PointerDown, RawInput::Type::PointerUp}) {
            Input::Push({.type = type, .position = PointOf(face->GetNode()), .age = late});
        }
        RunFrames();
    };
    for (int tap = 0; tap < 6; ++tap) {
        // Every other tap is taken in late, which would stretch the pause before it past a second.
        tapTakenLate(tap % 2 ? kLate : 0);
        RunFor(kEvery - (tap % 2 ? kLate : 0));
    }
    EXPECT_THAT(notes, IsEmpty());
    // The last tap happened a pause and a little after the one before it.
    RunFor(ui::PressRuns::kPause - kEvery + 0.05);
    tapTakenLate(kLate);
    EXPECT_THAT(notes, ElementsAre("buy"));
}

TEST_F(KitTest, CloseButtonsStandAtTheTopCornerWhereReadingEndsAndTiltedPicturesLeanAsTheirPlaces) {
    TwoLanguages languages;
    SetLocalizer(languages);
    Ref<Node> frame, popupClose, pageClose, tilted;
    Popup(NewScreen("P"), {.onClose = Note("close"), .frame = &frame, .closeButton = &popupClose}, Space(400));
    Page(NewScreen("Q"), {.onClose = Note("back"), .closeButton = &pageClose}, Space(400));
    Screen(NewScreen("S"), Picture().Size(50).On(Left).Rotated(20).Into(tilted));
    for (const bool rightToLeft : {false, true}) {
        languages.rightToLeft = rightToLeft;
        NotifyLanguageChanged();
        RunFor(0.5);
        EXPECT_EQ(PointOf(*popupClose).x > PointOf(*frame).x + 300, !rightToLeft);
        EXPECT_EQ(PointOf(*popupClose).x < PointOf(*frame).x - 300, rightToLeft);
        EXPECT_LT(PointOf(*popupClose).y, PointOf(*frame).y - 200);
        EXPECT_EQ(PointOf(*pageClose).x > 900, !rightToLeft);
        EXPECT_EQ(PointOf(*pageClose).x < 180, rightToLeft);
        EXPECT_NEAR(PointOf(*tilted).x, rightToLeft ? 1080 : 0, 0.01f);
        EXPECT_EQ(tilted->LocalRotation(), rightToLeft ? -20 : 20);
    }
}

TEST_F(KitTest, TabsTogglesAndFieldsReportWhatThePlayerChose) {
    Page(NewScreen("S"), {},
         Column(Tabs({"A", "B"}, Unowned([this](int tab) { notes.push_back(std::to_string(tab)); })),
                Toggle(true, Unowned([this](bool on) { notes.push_back(on ? "on" : "off"); })),
                TextField({.placeholder = "Name",
                           .onSubmit = Unowned([this](std::string text) { notes.push_back(text); })})));
    Tap("S/B");
    Tap("S/Toggle");
    Tap("S/Name");
    Type("<b>Ann");
    Press(Key::Enter);
    EXPECT_THAT(notes, ElementsAre("1", "off", "<b>Ann"));
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("A", "B", "<b>Ann"));
    EXPECT_TRUE(canvas->GetNode().FindDeep("B")->Child(0).ActiveSelf());
}

// The chosen tab must read as chosen: it stands up above the others, and its title is not dimmed.
TEST_F(KitTest, OnlyTheChosenTabStandsUpWithABrightTitle) {
    Page(NewScreen("S"), {}, Column(Tabs({"A", "B", "C"})));
    const auto face = [this](const char* tab) -> Node& {
        Node& button = *canvas->GetNode().FindDeep(tab);
        return button.Child(0).ActiveSelf() ? button.Child(0) : button.Child(1);
    };
    const auto tile = [&](const char* tab) {
        return ui::RectOf(face(tab).GetInChildren<ui::Image>()->GetNode()).WorldRect();
    };
    const auto brightness = [&](const char* tab) {
        const Color color = face(tab).GetInChildren<Text>()->GetColor();
        return color.r + color.g + color.b;
    };
    for (const char* chosen : {"A", "C", "B"}) {
        Tap(std::string("S/") + chosen);
        for (const char* other : {"A", "B", "C"}) {
            if (other == std::string_view(chosen)) continue;
            EXPECT_GT(tile(chosen).max.y, tile(other).max.y + tile(chosen).Height() / 20)
                << chosen << " over " << other;
            EXPECT_GT(brightness(chosen), brightness(other) + 0.3f) << chosen << " and " << other;
        }
    }
}

TEST_F(KitTest, AListRefilledWithFewerRowsShowsThemFromTheTop) {
    Ref<ui::ScrollView> list;
    Page(NewScreen("S"), {}, ScrollList().Into(list));
    for (int i = 0; i < 100; ++i) Build(*list, Card(Label(Digits(i))));
    list->SetVerticalNormalizedPosition(0);
    RunFor(0.5);
    EXPECT_EQ(ui::VisibleTexts().back(), "99");

    Clear(*list);
    Node& only = Build(*list, Card(Label("Only")));
    EXPECT_THAT(ui::VisibleTexts(), ElementsAre("Only"));
    EXPECT_LT(PointOf(only).y, 400);
}

TEST_F(KitTest, AProgressBarFillsItsShareOfAnyRange) {
    Ref<ui::Slider> bar;
    Screen(NewScreen("S"), ProgressBar().Width(412).Into(bar));
    bar->SetRange(-2, 18);
    for (const auto& [value, width] : {std::pair{-5, 0}, {8, 200}, {99, 400}}) {
        bar->SetValue(value);
        EXPECT_NEAR(bar->Fill()->Size().x, width, 0.01f);
    }
}

TEST_F(KitTest, ALabelShrinksToFitButIsReportedOnceItTurnsToSmallPrint) {
    Ref<Text> label, name;
    Screen(NewScreen("S"), Column(Label("A few words").Named("Tight").Width(200).Into(label),
                                  Label(Plain("Several words")).Named("Name").Width(200).Into(name)));
    EXPECT_LT(label->Typeset().FittedSize(), kLabelSize);
    EXPECT_GE(label->Typeset().FittedSize(), 0.6f * kLabelSize);
    // What a player wrote is theirs to make long.
    EXPECT_LT(name->Typeset().FittedSize(), 0.6f * kLabelSize);
    EXPECT_THAT(ui::LabelProblems(), testing::IsEmpty());

    label->Set("Several words");
    EXPECT_THAT(ui::LabelProblems(), ElementsAre(HasSubstr("S/Tight shrinks to")));
    label->Set("Far too many words for this label");
    EXPECT_THAT(ui::LabelProblems(), ElementsAre(HasSubstr("S/Tight overflows")));
}

}  // namespace
}  // namespace yumbo::look
