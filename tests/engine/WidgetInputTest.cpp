/*
 * Drives widgets as a player would, with taps, drags, wheel turns, keys and the clipboard, and
 * checks clicks, focus, text and drawn pixels. The fixture builds one stretched screen node on the
 * canvas of WidgetTest, and the helpers put buttons, lists and text fields on it. Buttons report
 * by adding their name to a shared list of clicks, which shows order as well as number. Input acts
 * on widgets by position, so layout, covering and clipping decide what is reached. Focus belongs
 * to the WidgetSystem and is shared by the fields of a test.
 */
#include <gmock/gmock.h>

#include "engine/core/Device.h"
#include "engine/gfx/Collider.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/SoftwarePainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/NameScope.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetSystem.h"
#include "support/WidgetTest.h"

namespace yumbo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum RawInput::Type;

// Half of the 1080 by 1920 screen. Pointer positions count down from the top, and a node added
// without a position is centred here.
constexpr Vec2 kMiddle{540, 960};

class WidgetInputTest : public WidgetTest {
protected:
    WidgetInputTest() {
        RectOf(screen).Stretch();
        screen.Add<NameScope>();
    }

    Button& AddButton(Node& parent, std::string name) {
        Node& node = parent.AddChild(name);
        RectOf(node).SetSize({200, 200});
        auto& button = node.Add<Button>();
        // The name is captured by value, since the callback outlives this call.
        button.OnClick().Add(Unowned([this, name] { clicks.push_back(name); }));
        return button;
    }

    // A hundred rows of 200 in a window as large as its parent.
    ScrollView& AddList(Node& parent) {
        Node& node = parent.AddChild("List");
        RectOf(node).Stretch();
        auto& list = node.Add<ScrollView>();
        Node& content = list.Content().GetNode();
        content.Add<ColumnLayout>();
        // The white image gives each row something to draw, which the test of hidden rows counts.
        for (int i = 0; i < 100; ++i) AddButton(content, std::to_string(i)).GetNode().Add<Image>(Color::White());
        return list;
    }

    TextField& AddField() {
        Node& node = screen.AddChild("Field");
        RectOf(node).SetSize({600, 100});
        auto& field = node.Add<TextField>();
        // Text and hint are separate labels; the hint shows while the field is empty and the text
        // replaces it.
        field.SetLabels(node.AddChild("Text").Add<Label>(), node.AddChild("Hint").Add<Label>(TextStyle{}, "Hint"));
        return field;
    }

    // As the kit makes one: a clipping window of 600 by 100 in the middle, the text in it.
    TextField& AddClippedField(bool multiLine) {
        Node& node = screen.AddChild("Long");
        RectOf(node).SetSize({600, 100});
        Node& window = node.AddChild("Window");
        RectOf(window).Stretch();
        RectOf(window).SetClips(true);
        const TextStyle style{.size = 40,
                              .minSize = multiLine ? 30.f : 0.f,
                              .align = TextAlign::Left,
                              .verticalAlign = multiLine ? VerticalAlign::Top : VerticalAlign::Middle,
                              .wrap = multiLine,
                              .markup = false};
        auto& text = window.AddChild("Text").Add<Label>(style);
        auto& hint = window.AddChild("Hint").Add<Label>(style, "Hint");
        // Margins keep the caret inside the clipping at either end.
        for (Label* label : {&text, &hint}) RectOf(label->GetNode()).Stretch({6, 0, 6, 0});
        auto& field = node.Add<TextField>();
        field.SetLabels(text, hint);
        field.SetMultiLine(multiLine);
        return field;
    }

    // Pixels drawn in the field's window, and whether its caret stands inside it.
    std::pair<int, bool> InkAndCaretInWindow(TextField& field) {
        // Must match the size and place that AddClippedField gives its field; the measure is of no
        // use for a field elsewhere.
        const Rect window = Rect::Around(kMiddle, {600, 100});
        const Bitmap frame = SoftwarePainter().Paint(FrameBuilder().Build(), Color::Black());
        int ink = 0;
        for (int y = static_cast<int>(window.min.y); y < window.max.y; ++y) {
            // Text is drawn on black, so a bright red channel marks a pixel of a letter or of the
            // caret.
            for (int x = static_cast<int>(window.min.x); x < window.max.x; ++x) ink += frame.At(x, y)[0] > 128;
        }
        Node& caret = *field.TextLabel().GetNode().Find("Caret");
        // A caret may be switched on and yet lie outside the clipping, so both are asked.
        return {ink, caret.ActiveInHierarchy() && window.Contains(PointOf(caret))};
    }

    Node& screen = canvas->GetNode().AddChild("Screen");
    std::vector<std::string> clicks;
};

TEST_F(WidgetInputTest, ATapAndTheListOfReachableWidgetsAgree) {
    struct Case {
        const char* name;
        std::function<void(Button&)> change;
        bool reached;
    };
    // The cover is fully transparent: a widget takes taps by being there, not by being seen.
    const auto cover = [](Button& button) -> Image& {
        Node& node = button.GetNode().Parent()->AddChild("Cover");
        RectOf(node).Stretch();
        return node.Add<Image>(Color::Clear());
    };
    // The last case changes the screen itself, and clearing away the children does not undo that,
    // so it has to stay last.
    const Case cases[] = {
        {"plain", [](Button&) {}, true},
        {"covered", cover, false},
        {"under a disabled cover", [&](Button& b) { cover(b).SetEnabled(false); }, true},
        {"lifted above a cover", [&](Button& b) { cover(b), b.GetNode().Add<CanvasLayer>(SortKey{.order = 1}); }, true},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, false},
        {"at scale zero", [](Button& b) { b.GetNode().SetLocalScale(0); }, false},
        {"in a group that lets taps through", [&](Button&) { RectOf(screen).SetIgnoresPointer(true); }, false},
    };
    for (const auto& [name, change, reached] : cases) {
        change(AddButton(screen, "Ok"));
        // Asks the search for reachable widgets and a real tap the same question. If the two
        // differed, tests that tap by name would not behave as a player's finger does.
        EXPECT_EQ(FindReachable("Screen/Ok").has_value(), reached) << name;
        TapAt(kMiddle);
        // Empties the list of clicks as it reads it, so the next case starts from nothing.
        EXPECT_EQ(std::exchange(clicks, {}).size(), reached ? 1 : 0) << name;
        for (Node* child : screen.Children()) Destroy(*child);
        // Lets the destroyed nodes go before the next case adds a button of the same name.
        RunFrames();
    }
}

TEST_F(WidgetInputTest, AHalfCoveredButtonIsReachedWhereItShowsAndTwinsAreNumbered) {
    // Both buttons report the same name, so this second callback tells which of the twins was hit.
    AddButton(screen, "Ok").OnClick().Add(Unowned([this] { clicks.push_back("lower"); }));
    // The upper button spans 500 to 700 and the lower one 440 to 640, so the lower one's middle at
    // 540 is hidden. The tap by name has to find the strip that shows, left of 500.
    RectOf(AddButton(screen, "Ok").GetNode()).SetAnchoredPosition({60, 0});
    EXPECT_THAT(Reachable(), ElementsAre("Screen/Ok", "Screen/Ok#2"));
    Tap("Screen/Ok");
    EXPECT_THAT(clicks, ElementsAre("Ok", "lower"));
}

TEST_F(WidgetInputTest, APressThatSlidesOffOrLosesItsButtonClicksNothing) {
    Button& button = AddButton(screen, "Ok");
    // Pressed on the button but released far outside it, which must not count as a click.
    Drag(kMiddle, {100, 100});
    EXPECT_FALSE(button.IsPressed());

    Point(PointerDown, kMiddle);
    EXPECT_TRUE(button.IsPressed());
    Destroy(button.GetNode());
    // Takes the place of the destroyed button under the finger. The release lands on it, but a
    // click needs the press on the same widget too.
    AddButton(screen, "Newcomer");
    RunFrames();
    Point(PointerUp, kMiddle);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(WidgetInputTest, TapsFallThroughToCollidersUnlessAWidgetIsInTheWay) {
    struct Cell : Component, PointerHandler {
        void OnPointerClick(const PointerEvent&) override { ++taps; }
        int taps = 0;
    };
    Node& node = Node::Create("Cell");
    // The collider reaches from the middle of the screen upwards, so part of it lies behind the
    // button.
    node.SetPosition({0, 1});
    node.Add<Collider>(Vec2{2, 2});
    auto& cell = node.Add<Cell>();
    AddButton(screen, "Ok");

    // The first tap hits the button with the collider behind it, and only the button answers. The
    // second is above the button and reaches the collider. The third is below both and hits
    // nothing.
    TapAt({540, 900});
    TapAt({540, 700});
    TapAt({540, 1200});
    EXPECT_EQ(cell.taps, 1);
    EXPECT_THAT(clicks, ElementsAre("Ok"));
}

TEST_F(WidgetInputTest, AListFollowsADragCoastsAndSpringsBackWithoutClickingItsRows) {
    ScrollView& list = AddList(screen);
    // Position 1 is the top of the list and 0 its end.
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    Drag({540, 1500}, {540, 1000});
    const float released = list.VerticalNormalizedPosition();
    // A hundred rows of 200 less the 1920 of the window leave 18080 to scroll, so 500 moves the
    // position by about 0.028.
    EXPECT_NEAR(released, 1 - 500 / 18080.0f, 0.005f);
    RunFor(3);
    // After the release the list must coast at least another 0.03 * 18080, about 540.
    EXPECT_LT(list.VerticalNormalizedPosition(), released - 0.03f);

    list.SetVerticalNormalizedPosition(0);
    Drag({540, 1500}, {540, 1000});
    // Pulled beyond its end the list gives way, to a position below 0, and after the release it
    // returns to exactly 0.
    EXPECT_LT(list.VerticalNormalizedPosition(), 0);
    RunFor(1.5);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    // Both drags began on a row. Once a press turns into scrolling, the row under it must not
    // click.
    EXPECT_THAT(clicks, IsEmpty());
    TapAt({540, 1900});
    EXPECT_THAT(clicks, ElementsAre("99"));
}

TEST_F(WidgetInputTest, RowsOutOfSightAreNeitherDrawnNorHitAndTheWheelBringsThemIn) {
    // Leaves 1920 - 1520 = 400 at the top, room for two rows.
    RectOf(AddList(screen).GetNode()).Stretch({0, 0, 0, 1520});
    EXPECT_THAT(Reachable(), ElementsAre("Screen/0", "Screen/1"));
    // Six indices draw a rectangle, so at most three are drawn, not a hundred.
    EXPECT_LE(FrameBuilder().Build().Indices().size(), 3 * 6);
    // Below the window, where the third row would lie if it were not clipped.
    TapAt({540, 500});
    EXPECT_THAT(clicks, IsEmpty());

    Input::Push({.type = Wheel, .position = {540, 100}, .wheel = {0, -4}});
    RunFrames();
    // The list has moved on by 600, three whole rows, so again two rows fill the window.
    EXPECT_THAT(Reachable(), ElementsAre("Screen/3", "Screen/4"));
}

TEST_F(WidgetInputTest, ASidewaysDragOnAListTurnsThePagerAroundIt) {
    auto& pager = screen.Add<ScrollView>(Axis::Horizontal);
    pager.SetPageCount(3);
    // Otherwise the pager would coast on after the release and the position could not be checked
    // exactly.
    pager.SetInertia(false);
    ScrollView& list = AddList(pager.Content().GetNode());

    Drag({900, 1000}, {360, 900});
    // The drag goes 540 sideways and 100 up, so the pager takes it. Three pages of 1080 leave 2160
    // to scroll, and 540 of that is 0.25.
    EXPECT_NEAR(pager.HorizontalNormalizedPosition(), 0.25f, 0.001f);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    // Now 500 up and 100 sideways, so the same gesture goes to the list inside.
    Drag({500, 1000}, {400, 500});
    EXPECT_LT(list.VerticalNormalizedPosition(), 1);

    world->SetScreenSize({1400, 1920});
    canvas->SetMatchWidthOrHeight(1);
    // The pages have changed their width, so the pager has to work out its offset again to stay at
    // the same part of its content.
    EXPECT_NEAR(pager.HorizontalNormalizedPosition(), 0.25f, 0.001f);
}

TEST_F(WidgetInputTest, AFieldEditsByCharacterOnlyWhileItHasTheKeyboard) {
    TextField& field = AddField();
    std::vector<std::string> ends;
    field.OnEndEdit().Add(Unowned([&](const std::string& text) { ends.push_back(text); }));
    Type("lost");
    // Typing without focus reaches no field, so the hint still stands.
    EXPECT_THAT(VisibleTexts(), ElementsAre("Hint"));

    Tap("Screen/Field");
    Type("añ你b");
    // The caret goes before the b, so backspace removes the Chinese character whole, all three
    // bytes of it. After X is typed the text is añXb. Backspace at the start does nothing, and
    // delete then takes the a.
    Press(Key::Left);
    Press(Key::Backspace);
    Type("X");
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    EXPECT_THAT(VisibleTexts(), ElementsAre("ñXb"));

    TapAt({10, 10});
    Type("lost");
    // Leaving the field ends the edit once, and later typing is lost again.
    EXPECT_THAT(ends, ElementsAre("ñXb"));
    EXPECT_EQ(field.Text(), "ñXb");
}

TEST_F(WidgetInputTest, APasswordIsMaskedLimitedAndNeverCopied) {
    TextField& field = AddField();
    field.SetContent(TextField::Content::Password);
    field.SetCharacterLimit(4);
    field.SetText("old");
    field.Select();
    // The control character is dropped, the invalid byte becomes the replacement mark and the line
    // break a space. With the b that makes four characters, so the limit cuts off the rest.
    Device::SetClipboard("a\x01\xff\nbcd");
    Press(Key::SelectAll);
    Press(Key::Paste);
    EXPECT_EQ(field.Text(), "a\uFFFD b");
    EXPECT_THAT(VisibleTexts(), ElementsAre("••••"));

    // Emptied first, so that anything the copy wrote would show.
    Device::SetClipboard("");
    Press(Key::SelectAll);
    Press(Key::Copy);
    EXPECT_EQ(Device::Clipboard(), "");
    // A field that goes out of sight with its screen must give up the keyboard.
    screen.SetActive(false);
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(WidgetInputTest, TabPassesTheKeyboardToTheNextFieldWithinReach) {
    std::vector<TextField*> fields;
    for (const char* name : {"First", "Second", "Covered"}) {
        TextField& field = AddField();
        field.GetNode().SetName(name);
        // Puts the fields at 300, 100 and -100. The cover added below lies over the third, with 25
        // to spare above and below.
        RectOf(field.GetNode()).SetAnchoredPosition({0, 300 - 200.f * static_cast<float>(fields.size())});
        fields.push_back(&field);
    }
    Node& cover = screen.AddChild("Cover");
    cover.Add<Image>(Color::White());
    RectOf(cover).SetSize({700, 150});
    RectOf(cover).SetAnchoredPosition({0, -100});

    Tap("Screen/First");
    Type("ada@example.org");
    Press(Key::Tab);
    Type("secret");
    EXPECT_EQ(fields[0]->Text(), "ada@example.org");
    EXPECT_EQ(fields[1]->Text(), "secret");
    Press(Key::Tab);
    // Tab passes over the covered field and goes round to the first. Going back from there passes
    // over it again and ends at the second.
    EXPECT_TRUE(fields[0]->IsFocused());
    Press(Key::BackTab);
    EXPECT_TRUE(fields[1]->IsFocused());
    EXPECT_EQ(fields[2]->Text(), "");
}

TEST_F(WidgetInputTest, ALongLineShowsItsCaretAndTheTextRoundItAtEitherEnd) {
    TextField& field = AddClippedField(false);
    field.Select();
    Type(std::string(200, 'm'));
    const auto [inkAtEnd, caretAtEnd] = InkAndCaretInWindow(field);
    // Enough bright pixels for a window full of letters. A caret scrolled into view beside an
    // empty window would not reach this.
    EXPECT_GT(inkAtEnd, 2000);
    EXPECT_TRUE(caretAtEnd);
    // Clipping changes only what is drawn; the label still holds the whole line.
    EXPECT_THAT(VisibleTexts(), ElementsAre(std::string(200, 'm')));

    Press(Key::Home);
    const auto [inkAtStart, caretAtStart] = InkAndCaretInWindow(field);
    EXPECT_GT(inkAtStart, 2000);
    EXPECT_TRUE(caretAtStart);
}

TEST_F(WidgetInputTest, SeveralLinesTakeEnterAsALineBreakAndFollowTheCaretDown) {
    TextField& field = AddClippedField(true);
    int submits = 0;
    field.OnSubmit().Add(Unowned([&](const std::string&) { ++submits; }));
    field.Select();
    for (int line = 1; line <= 8; ++line) {
        Type("line " + std::to_string(line));
        // With several lines, enter adds a break and leaves both the focus and the submit callback
        // alone.
        Press(Key::Enter);
    }
    Type("last");
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(submits, 0);
    EXPECT_EQ(std::ranges::count(field.Text(), '\n'), 8);
    // Nine lines are far higher than the window of 100, even at the smallest size, so the text
    // must have moved up to show the caret. The last lines are short, hence the lower figure for
    // ink.
    const auto [ink, caret] = InkAndCaretInWindow(field);
    EXPECT_GT(ink, 500);
    EXPECT_TRUE(caret);

    // A single line takes a pasted break as a space, and enter sends it.
    TextField& line = AddField();
    line.OnSubmit().Add(Unowned([&](const std::string&) { ++submits; }));
    line.Select();
    // Carriage return and line feed together make one space, not two.
    Device::SetClipboard("a\r\nb");
    Press(Key::Paste);
    Press(Key::Enter);
    EXPECT_EQ(line.Text(), "a b");
    EXPECT_EQ(submits, 1);
    EXPECT_FALSE(line.IsFocused());
}

TEST_F(WidgetInputTest, APastePastTheLimitIsCutCountingAsTheChecksDo) {
    TextField& field = AddField();
    field.SetCharacterLimit(5);
    field.Select();
    // Each emoji is two of the five.
    Device::SetClipboard("ab😀😀");
    Press(Key::Paste);
    // The letters use two and the first emoji two more. The second would make six, so it is left
    // out whole instead of being cut in half, and one place stays free.
    EXPECT_EQ(field.Text(), "ab😀");
    Press(Key::SelectAll);
    // Replaces the selection, so the new text is measured against the full limit of 5.
    Device::SetClipboard(std::string(3000, 'x'));
    Press(Key::Paste);
    EXPECT_EQ(field.Text(), "xxxxx");
}

TEST_F(WidgetInputTest, AFormsFirstFieldTakesTheKeyboardEachTimeItComesWithinReach) {
    TextField& first = AddField();
    first.GetNode().SetName("First");
    first.SetTakesKeyboardOnShow(true);
    TextField& second = AddField();
    second.GetNode().SetName("Second");
    // Both fields ask for the keyboard, so the test shows that the first one wins.
    second.SetTakesKeyboardOnShow(true);
    RectOf(second.GetNode()).SetAnchoredPosition({0, -200});
    // Switching the screen off and on makes the form come within reach anew.
    screen.SetActive(false);
    RunFrames();
    screen.SetActive(true);
    RunFrames();
    Type("ada");
    EXPECT_EQ(first.Text(), "ada");
    EXPECT_EQ(second.Text(), "");

    // Let go, it stays free while the form stays in reach.
    TapAt({10, 10});
    RunFrames();
    EXPECT_EQ(Local<WidgetSystem>().Focus(), nullptr);

    // Once a screen over the form closes, the form has it back; unless another field took it meanwhile.
    Node& cover = canvas->GetNode().AddChild("Cover");
    RectOf(cover).Stretch();
    cover.Add<Image>(Color::White());
    for (TextField* holder : {&first, &second}) {
        cover.SetActive(true);
        RunFrames();
        // Taken while the form is still covered. When the cover goes, the first field must not
        // take the keyboard from the second.
        if (holder == &second) second.Select();
        cover.SetActive(false);
        RunFrames();
        EXPECT_TRUE(holder->IsFocused());
        // Leaves no focus behind, so the next round starts as this one did.
        holder->Deselect();
    }
}

TEST_F(WidgetInputTest, TabWithNoFieldHoldingTheKeyboardEntersTheFirstOrTheLast) {
    for (const char* name : {"First", "Second"}) {
        TextField& field = AddField();
        field.GetNode().SetName(name);
        RectOf(field.GetNode()).SetAnchoredPosition({0, std::string_view(name) == "First" ? 200.f : 0.f});
    }
    for (const auto& [key, text, expected] : {std::tuple{Key::Tab, "a", "First"}, {Key::BackTab, "b", "Second"}}) {
        // Without a focus there is no field to count from, so the direction of the key alone picks
        // the end to start at.
        Local<WidgetSystem>().SetFocus(nullptr);
        Press(key);
        Type(text);
        EXPECT_EQ(screen.Find(expected)->Require<TextField>().Text(), text) << expected;
    }
}

TEST_F(WidgetInputTest, CutAndThePasteClickWorkAsInDesktopFields) {
    TextField& field = AddField();
    field.Select();
    Type("hello");
    Press(Key::Cut);
    EXPECT_EQ(field.Text(), "hello") << "nothing was selected";
    Press(Key::SelectAll);
    // Selecting fills the device's selection, which is kept apart from the clipboard.
    EXPECT_EQ(Device::Selection(), "hello");
    Press(Key::Cut);
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(Device::Clipboard(), "hello");

    // The middle button gives the keyboard to the field it lands on and pastes the selection there.
    field.SetText("ab");
    field.Deselect();
    Device::SetSelection("XY");
    // The click lands in the middle of the text, so the caret goes between the two letters and the
    // paste follows there.
    Point(PasteClick, PointOf(field.TextLabel().GetNode()));
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.Text(), "aXYb");
    // No field lies here, so nothing is pasted, not even into the field that was just used.
    Point(PasteClick, {10, 10});
    EXPECT_EQ(field.Text(), "aXYb");

    // A password is neither cut nor put in the selection.
    field.SetContent(TextField::Content::Password);
    Device::SetSelection("");
    Press(Key::SelectAll);
    Press(Key::Cut);
    EXPECT_EQ(field.Text(), "aXYb");
    EXPECT_EQ(Device::Selection(), "");
    // Still the text of the earlier cut: the password did not reach the clipboard.
    EXPECT_EQ(Device::Clipboard(), "hello");
}

// After a refusal the keyboard goes back to the field to mend, marked refused and with its text selected to be typed
// over: to the first field named, else to where the player was. It stays marked until the player types.
TEST_F(WidgetInputTest, ARefusalGivesTheKeyboardBackToTheFieldToMend) {
    std::vector<TextField*> fields;
    for (const char* name : {"Email", "Password", "Repeat"}) {
        TextField& field = AddField();
        field.GetNode().SetName(name);
        field.SetText(name);
        RectOf(field.GetNode()).SetAnchoredPosition({0, 300 - 200.f * static_cast<float>(fields.size())});
        fields.push_back(&field);
    }
    TextField& email = *fields[0];
    TextField& password = *fields[1];
    TextField& repeat = *fields[2];
    struct Case {
        const char* what;
        std::vector<TextField*> refused;
        TextField* expected;
    };
    for (const auto& [what, refused, expected] :
         {Case{"the first field named, though the player was in another", {&password, &repeat}, &password},
          {"a field named after the check's own refusal", {&email}, &email},
          {"where the player was when no field is named", {}, &repeat}}) {
        // The last field submits in every case, so it is where the player was.
        repeat.Select();
        Press(Key::Enter);
        // Enter released the keyboard. If the field had simply kept it, the case of no named field
        // would prove nothing.
        ASSERT_EQ(Local<WidgetSystem>().Focus(), nullptr) << what;
        // The refusal without a field comes first, and a field named afterwards takes precedence
        // over it. Of two named fields the earlier one stays.
        Local<WidgetSystem>().Refuse();
        for (TextField* field : refused) Local<WidgetSystem>().Refuse(field);
        RunFrames();
        ASSERT_TRUE(expected->IsFocused()) << what;
        EXPECT_TRUE(expected->IsRefused()) << what;
        Type("x");
        // Only the new letter is left, which shows that the old text was selected when the focus
        // came back.
        EXPECT_EQ(expected->Text(), "x") << what;
        EXPECT_FALSE(expected->IsRefused()) << what;
        for (TextField* field : fields) {
            // Puts back the text and the focus that the next case starts from.
            field->SetText(field->GetNode().Name());
            field->Deselect();
        }
    }
}

// A field covered by a screen over the form, as by the busy overlay while the server answers, gets the keyboard once
// it is uncovered, even as the first field of its form would take it then. Not if the player goes on in another field,
// nor if its text has changed, nor once the patience is over.
TEST_F(WidgetInputTest, ARefusedFieldUnderACoverGetsTheKeyboardOnceUncovered) {
    TextField& email = AddField();
    TextField& password = AddField();
    email.SetText("ada@example.org");
    password.SetText("marmalade");
    RectOf(email.GetNode()).SetAnchoredPosition({0, 200});
    RectOf(password.GetNode()).SetAnchoredPosition({0, -200});
    // Gives the other field a claim of its own on the keyboard, which the refusal has to outrank
    // once the cover is gone.
    Local<WidgetSystem>().AwaitReach(email);
    Node& cover = canvas->GetNode().AddChild("Cover");
    RectOf(cover).Stretch();
    cover.Add<Image>(Color::White());
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool isGiven;
    };
    for (const auto& [what, meanwhile, isGiven] :
         {Case{"uncovered at once", [] {}, true},
          {"the player picks another field", [&] { email.Select(); }, false},
          {"its text changes", [&] { password.SetText(""); }, false},
          {"uncovered after the patience", [&] { RunFor(WidgetSystem::kRefusalPatience + 0.5); }, false}}) {
        cover.SetActive(true);
        RunFrames();
        // Refused while the cover is up, so the focus cannot move yet and the request has to wait.
        Local<WidgetSystem>().Refuse(&password);
        RunFrames(3);
        EXPECT_FALSE(password.IsFocused()) << what;
        // Happens under the cover, before it is taken away, which is the time in which a waiting
        // refusal can be dropped.
        meanwhile();
        cover.SetActive(false);
        RunFrames();
        EXPECT_EQ(password.IsFocused(), isGiven) << what;
        if (isGiven) {
            Type("x");
            EXPECT_EQ(password.Text(), "x") << what;
        }
        // Each case must start without focus and with the full password, whichever way the one
        // before ended.
        for (TextField* field : {&email, &password}) field->Deselect();
        password.SetText("marmalade");
    }
}

TEST_F(WidgetInputTest, AChatLineKeepsTheKeyboardAfterEnterSendsIt) {
    TextField& field = AddField();
    std::vector<std::string> sent;
    field.OnSubmit().Add(Unowned([&](const std::string& text) {
        sent.push_back(text);
        // The field does not clear itself here; without this the second message would be onetwo.
        field.SetText("");
    }));
    field.SetKeepsKeyboardOnSubmit(true);
    field.Select();
    // The field is selected once, before the loop. The second word arrives only if enter left the
    // keyboard in place.
    for (const char* line : {"one", "two"}) {
        Type(line);
        Press(Key::Enter);
    }
    EXPECT_THAT(sent, ElementsAre("one", "two"));
    EXPECT_TRUE(field.IsFocused());
}

}  // namespace
}  // namespace yumbo::ui
