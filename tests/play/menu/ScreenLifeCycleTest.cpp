// Every screen of the gallery, shown, closed and shown again as its opener would: it is open from its entry to its
// exit, its close callback runs once at each closing, and what was typed into it is gone when it shows again.
#include <set>

#include "engine/ui/TextField.h"
#include "framework/screens/IUIManagement.h"
#include "support/ExhibitWalk.h"
#include "support/LogCheckedTest.h"

namespace yumbo {
namespace {

constexpr const char* kTyped = "typed@example.org";

// The topmost screen of that name, on either canvas.
Ref<FUIElement> ScreenOnTop(const std::string& name) {
    for (const char* tag : {"ScreenCanvas", "MainCanvas"}) {
        const auto& children = Node::FindWithTag(tag)->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if ((*child)->Name() != name || !(*child)->ActiveSelf()) continue;
            if (auto* screen = (*child)->Get<FUIElement>()) return *screen;
        }
    }
    return nullptr;
}

std::vector<ui::TextField*> FieldsOf(const FUIElement& screen) {
    return screen.GetNode().GetAllInChildren<ui::TextField>();
}

class ScreenLifeCycleTest : public LogCheckedTest, public testing::WithParamInterface<int> {};

TEST_P(ScreenLifeCycleTest, EveryScreenIsOpenFromEntryToExitCallsBackOnceAndForgetsWhatWasTyped) {
    std::set<std::string> walked, typedInto;
    const auto visit = [&](const Exhibit& exhibit, Driver& game, const std::vector<std::string>& open) {
        if (!walked.insert(open.back()).second) return;
        const std::string name = open.back();
        const Ref<FUIElement> screen = ScreenOnTop(name);
        ASSERT_TRUE(screen) << exhibit.name;
        int closes = 0;
        screen->RegisterOnClose(Unowned([&closes] { ++closes; }));
        EXPECT_TRUE(screen->IsOpen()) << exhibit.name;
        for (ui::TextField* field : FieldsOf(*screen)) field->SetText(kTyped);

        Screens().CloseAsync(name);
        game.Wait(2);
        if (!screen) return;  // a second copy, which closing destroys
        EXPECT_FALSE(screen->IsOpen()) << exhibit.name;
        EXPECT_EQ(closes, 1) << exhibit.name;

        // Again the way the exhibit opens it, since some openers fill the screen. One that cannot be reached again
        // from where the first showing has left the game is opened by its name, without what its opener gives it.
        for (auto left = game.OpenScreens(); !left.empty(); left = game.OpenScreens()) {
            Screens().CloseAsync(left.back());
            game.Wait(2);
        }
        bool asByItsOpener = true;
        try {
            exhibit.show(game);
        } catch (const DriveError&) {
            asByItsOpener = false;
            Screens().ShowAsync(name);
        }
        game.Wait(1);
        // Live events build their screens afresh for each showing.
        const Ref<FUIElement> again = ScreenOnTop(name);
        ASSERT_TRUE(again) << exhibit.name;
        int closesAgain = 0;
        again->RegisterOnClose(Unowned([&closesAgain] { ++closesAgain; }));
        EXPECT_TRUE(again->IsOpen()) << exhibit.name;
        for (const ui::TextField* field : asByItsOpener ? FieldsOf(*again) : std::vector<ui::TextField*>{}) {
            EXPECT_NE(field->Text(), kTyped) << exhibit.name << ": " << field->GetNode().Name();
            if (again == screen) typedInto.insert(name);
        }
        Screens().CloseAsync(name);
        game.Wait(2);
        if (!again) return;
        EXPECT_FALSE(again->IsOpen()) << exhibit.name;
        EXPECT_EQ(closesAgain, 1) << exhibit.name;
    };
    const std::set<std::string> named = ShowEachExhibit(visit, GetParam());
    // A few screens are only shown over another one.
    EXPECT_GT(walked.size() * 3, named.size() * 2);
    RecordProperty("screens", static_cast<int>(named.size()));
    RecordProperty("walked", static_cast<int>(walked.size()));
    const std::set<std::string> forms = {"LoginScreen", "RegisterationScreen", "SupportScreen", "InputNameScreen"};
    EXPECT_THAT(Among(typedInto, forms), testing::ContainerEq(Among(forms, named)));
}

INSTANTIATE_TEST_SUITE_P(Part, ScreenLifeCycleTest, testing::Range(0, kWalkParts));

}  // namespace
}  // namespace yumbo
