/*
 * Builds three screens out of the kit's elements with fixed content: a popup for a won level, a
 * popup with a long list of friends, and a page that mixes many kinds of widget. Each function
 * nests its elements and hands them to Popup or Page, which lay them out on the given component.
 * The callbacks do nothing, so a tap changes no more than the widget itself. SampleScreensTest
 * finds buttons by name, so renaming Continue, Invite or PlayOn means changing that test too.
 */
#include "SampleScreens.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "look/Kit.h"

namespace yumbo::samples {

using namespace look;

namespace {

// A popup given no onClose has no close button to reach, so the screens pass this empty callback
// to get one.
Callback<> Nothing() {
    return Unowned([] {});
}

// The name is Plain because a player wrote it: tags show as typed, and a long name may shrink
// without being reported as a label problem.
Element Member(int rank, const std::string& name) {
    return Card(Row(Label(Digits(rank)).Width(60), Picture("ui/shield").Size(90),
                    Label(Plain(name)).Align(Start).Grow(), SmallButton(Primary, "Help", Nothing())));
}

}  // namespace

void LevelWon(Component& screen) {
    // The outer stars lean 14 degrees in opposite directions, and the gap of -20 set below lets
    // neighbours overlap.
    const Element stars = Row(Picture("ui/star").Size(216).Rotated(14), Stack(Rays(400), Picture("ui/star").Size(290)),
                              Picture("ui/star_empty").Size(216).Rotated(-14));
    Popup(screen, {.title = Format("Level {0}", 9), .onClose = Nothing()},
          Column(stars.Gap(-20).VAlign(End), Caption("Score").FontSize(48), Number(Grouped(24680))).Gap(kSmallGap),
          Button(Primary, "Continue", Nothing()).Width(520));
}

void Form(Component& screen) {
    // Several scripts and one long name put both the fonts and the width of a row to the test.
    const std::string names[] = {"Zoë Müller", "Привет, мир", "你好，世界",
                                 "안녕하세요", "ﺎﺒﺣﺮﻣ",       "A rather long name, this"};
    std::vector<Element> rows;
    // The six names repeat, so row 7 has the first one again. With shields 90 high, a hundred rows
    // need at least 9000, far more than the list's height of 860, so it has to scroll.
    for (int i = 0; i < 100; ++i) rows.push_back(Member(i + 1, names[i % std::size(names)]));
    Popup(screen, {.title = "Friends", .onClose = Nothing()},
          Column(Paragraph("Ask your friends for lives, and send some back!"),
                 Row(TextField({.placeholder = "Name"}).Grow(), IconButton(Secondary, "ui/search", Nothing())),
                 ScrollList(rows).Height(860)),
          Row(Button(Danger, "Leave", Nothing()), Button(Primary, "Invite", Nothing())));
}

void Showcase(Component& screen) {
    // 0.7 is 14 out of 20, the figure written on the bar.
    const auto halfFull = [](Node& node) { node.Require<ui::Slider>().SetValue(0.7f); };
    const auto locked = [](Node& node) { node.Require<ui::Button>().SetInteractable(false); };
    // The bottom button holds a row instead of a single text, so it is given a name by which a
    // test can find it.
    Page(screen, {.title = "Showcase", .onClose = Nothing()},
         ScrollList(Row(Pill("ui/heart", "Full", Nothing()), Pill("ui/coin", Grouped(1250), Nothing()), Spacer(),
                        IconButton(Secondary, "ui/gear", Nothing()).Add(Badge(Digits(4))))
                        .Pad(kGap),
                    Tabs({"Players", "Teams", "Friends"}),
                    Card(Heading("Rewards"),
                         Grid(3, Slot(Amount("ui/coins", Digits(500))), Slot(Amount("ui/heart_unlimited", Shown("2h"))),
                              Slot(Amount("ui/gift", Digits("x3")))),
                         ProgressBar(Primary, Label(Digits("14/20"))).Do(halfFull),
                         Row(Label("Sound"), Toggle(true), Spacer(), Label("Music"), Toggle(false))),
                    Well(Row(Timer(Digits("04:59")), Spinner().Size(kTouchSize), InfoButton(Nothing()),
                             Bubble(Left, Paragraph("Tap two or more cubes!")))),
                    TextField({.placeholder = "Message", .lines = 2}),
                    Row(SmallButton(Gold, "Claim"), SmallButton(Special, Price(Digits(100))),
                        SmallButton(Warm, "Locked").Do(locked))),
         Button(Primary, Row(Label("Play on"), Price(Digits(100))), Nothing()).Named("PlayOn"));
}

}  // namespace yumbo::samples
