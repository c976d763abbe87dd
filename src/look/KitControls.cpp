/*
 * Makes the controls: buttons, toggles, tabs and the text field. Buttons pass through Shaped,
 * which takes its measures from a ButtonShape; toggles and tabs are pictures or tiles with a
 * control component added as the node is built. The steps that wire a control look up its children
 * by index or name, so the order and names given to children here are part of how it works.
 * Initial states are set before the caller's callback is attached.
 */
#include <cctype>

#include "engine/core/Time.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "look/Localizer.h"
#include "look/Lozenge.h"
#include "look/PressFeedback.h"
#include "look/Skin.h"
#include "look/TabBar.h"
#include "look/Text.h"

namespace yumbo::look {
namespace {

// The measures that tell one kind of button from another. The height goes to the Lozenge and the
// width is a minimum, so longer words widen a button.
struct ButtonShape {
    const char* sprite;
    Vec2 leastSize;
    Insets padding;  // deeper at the bottom, for the lip and the shadow
    float fontSize;
};

// The padding leaves 180 - 10 - 38 = 132 units of height for the content, whose lettering is 78.
constexpr ButtonShape kLargeButton{"button", {380, 180}, {52, 10, 52, 38}, 78};
constexpr ButtonShape kSmallButton{"button", {220, 120}, {30, 6, 30, 25}, 48};
constexpr ButtonShape kIconButton{"tile", {124, 138}, {18, 12, 18, 32}, 66};

constexpr Vec2 kMuteToggleSize{128, 142};
constexpr float kCloseSize = 114;
constexpr float kInfoSize = 84;
constexpr float kTabHeight = 124;
// How much lower the top of an unselected tab sits.
constexpr float kTabDrop = 14;
constexpr Color kTabInk = Color::Hex(0xc8c0f2);
constexpr float kFieldLineHeight = 62;
constexpr Insets kFieldPadding{28, 28, 28, 24};

// The font size goes to the Lozenge, not to the content, so a Label without a size of its own
// follows the button it is put in. Skin gets the bare sprite name along with the tone, since the
// full name differs from tone to tone.
Element Shaped(const ButtonShape& shape, const Tone& tone, const Element& content, Callback<> action) {
    return Lozenge(tone.SpriteOf(shape.sprite), shape.leastSize.y, {.outline = tone.outline, .size = shape.fontSize})
        .Named("Button")
        .MinSize(shape.leastSize.x, 0)
        .Pad(shape.padding)
        .OnTap(std::move(action))
        .With<Skin>(shape.sprite, tone)
        .Add(content);
}

// "ui/arrow_left" gives "ArrowLeft".
std::string NameOfSprite(std::string_view sprite) {
    // Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole name is used.
    // Underscores are dropped and raise the letter after them: "arrow_left" becomes "Arrow", then
    // "ArrowLeft".
    std::string name;
    bool capital = true;
    for (const char letter : sprite.substr(sprite.rfind('/') + 1)) {
        if (letter != '_') name += capital ? static_cast<char>(std::toupper(letter)) : letter;
        capital = letter == '_';
    }
    return name;
}

// Slides a toggle's knob to the side that shows its state, which changes over where the layout mirrors.
class KnobSlide final : public Component {
    // Distance from the middle to either side, so a full slide is 80 units and takes 80 / 700,
    // about 0.11 seconds.
    static constexpr float kTravel = 40;
    static constexpr float kSpeed = 700;

    // An unlimited step puts the knob in place at once, so a toggle does not slide when its screen
    // appears.
    void OnEnable() override { Slide(ui::kUnlimited); }
    // Unscaled time keeps the knob moving while the game's time is slowed or stopped.
    void Update() override { Slide(kSpeed * Time::UnscaledDelta()); }

    // Polls the toggle instead of listening to it, so a change of state or of reading direction is
    // picked up at the next update. It needs the knob as child 0, and a ui::Toggle and a ui::Image
    // on the node itself, before it is first enabled.
    void Slide(float step) {
        Node& knob = GetNode().Child(0);
        // On lies where reading ends.
        const float onward = ui::IsMirrored(GetNode()) ? -kTravel : kTravel;
        const float target = GetNode().Require<ui::Toggle>().IsOn() ? onward : -onward;
        // At rest nothing is written, neither the offset nor the sprite.
        if (knob.Offset().x == target) return;
        knob.SetOffset({MoveTowards(knob.Offset().x, target, step), 0});
        // The track changes as the knob crosses the middle, not when the tap comes. Multiplying by
        // onward makes the test hold in both directions: 10 * 40 and, mirrored, -10 * -40 are both
        // positive, which means on.
        GetNode().Require<ui::Image>().SetSprite(knob.Offset().x * onward > 0 ? "ui/toggle_on" : "ui/toggle_off");
    }
};

// Uses the same tile sprite and padding as an icon button, but fills the width it is given and has
// no Skin.
Element TabFace(const Tone& tone, float height, const Element& label) {
    return Lozenge(tone.SpriteOf("tile"), height, {.outline = tone.outline})
        .FillWidth()
        .Pad(kIconButton.padding)
        .Add(label);
}

}  // namespace

// Lettering names itself after its text key. The label is renamed "Label" so that the key names
// the button alone and a search for it does not meet two nodes.
Element Button(const Tone& tone, Words words, Callback<> action) {
    return Button(tone, Label(words).Named("Label"), std::move(action)).Named(words.NameOr("Button"));
}

Element Button(const Tone& tone, const Element& content, Callback<> action) {
    return Shaped(kLargeButton, tone, content, std::move(action));
}

Element SmallButton(const Tone& tone, Words words, Callback<> action) {
    return SmallButton(tone, Label(words).Named("Label"), std::move(action)).Named(words.NameOr("Button"));
}

Element SmallButton(const Tone& tone, const Element& content, Callback<> action) {
    return Shaped(kSmallButton, tone, content, std::move(action));
}

// The anchors leave 0.72 of the width and 0.65 of the height. At the least size of 124 by 138 that
// is about 89 by 90, so the icon's area is nearly square; the larger share left free below is for
// the lip.
Element IconButton(const Tone& tone, std::string sprite, Callback<> action) {
    // The icon hangs from shares of the button, so that any Size keeps it on the face.
    const Element icon = Picture(sprite).Named("Icon").Cover().SetUp(
        [](Node& node) { ui::RectOf(node).SetAnchors({0.14f, 0.25f}, {0.86f, 0.9f}); });
    return Shaped(kIconButton, tone, icon, std::move(action))
        .Width(kIconButton.leastSize.x)
        .Named(NameOfSprite(sprite));
}

// These two are plain pictures that take taps, without the Lozenge and Skin of the other buttons,
// so they have no tone to change.
Element CloseButton(Callback<> action) { return Picture("ui/close").Named("Close").Size(kCloseSize).OnTap(action); }
Element InfoButton(Callback<> action) { return Picture("ui/info").Named("Info").Size(kInfoSize).OnTap(action); }

Element Toggle(bool on, Callback<bool> onChange) {
    const Vec2 size = Sprite("ui/toggle_on").Size();
    return Picture("ui/toggle_on")
        .Named("Toggle")
        .Size(size.x, size.y)
        .Add(Picture("ui/knob").Named("Knob").On(Middle, {0, -3}))
        .Do([=](Node& node) {
            auto& toggle = node.Add<ui::Toggle>();
            // Set before onChange is added, so the initial state is not reported to the caller as
            // a change.
            toggle.SetIsOn(on);
            toggle.OnValueChanged().Add(onChange);
        })
        .With<PressFeedback>()
        .With<KnobSlide>();
}

// Starts unmuted, with the slash hidden and the tile in the primary tone; the two must agree with
// a toggle that is off.
Element MuteToggle(std::string icon, Callback<bool> onChange) {
    const Element face = Picture(icon).Size(90).On(Middle, {0, 10});
    return Stack(face, Picture("ui/slash").Named("Slash").Size(108).On(Middle, {0, 10}).Hidden())
        .Background(Primary.SpriteOf("tile"))
        .Size(kMuteToggleSize.x, kMuteToggleSize.y)
        .Do([=](Node& node) {
            auto& toggle = node.Add<ui::Toggle>();
            // Added ahead of the caller's onChange. Capturing the node by reference works because
            // the toggle that holds this listener sits on that same node.
            toggle.OnValueChanged().Add(Bind(toggle, [&node](bool muted) {
                node.Find("Slash")->SetActive(muted);
                node.Require<ui::Image>().SetSprite((muted ? Muted : Primary).SpriteOf("tile"));
            }));
            toggle.OnValueChanged().Add(onChange);
        })
        .With<PressFeedback>();
}

// The chosen tab stands up in blue, as the footer's does; the others sit lower, in the night tone of the footer's bar.
Element TabButton(Words title, Callback<> action) {
    // The label is made twice, once in each face, so a title that changes later has to be set in
    // both.
    const Element chosen = TabFace(Secondary, kTabHeight, Label(title));
    const Element other = TabFace(Night, kTabHeight - kTabDrop, Label(title).Tint(kTabInk));
    // The lower face is 124 - 14 = 110 high and the column pads it by 14 at the top, so both faces
    // take 124 and share a bottom edge. The order matters to callers, who find the selected look
    // at child 0.
    return Stack(chosen.Named("Selected").Hidden(), Column(other).Pad({0, kTabDrop, 0, 0}).Named("Unselected"))
        .Named(title.NameOr("Tab"))
        .Grow()
        .OnTap(std::move(action));
}

// The tabs are the row's only children and stand in the order of the titles, so a child's index is
// the index of its title.
Element Tabs(const std::vector<Words>& titles, Callback<int> onSelect) {
    std::vector<Element> tabs;
    for (const Words& title : titles) tabs.push_back(TabButton(title));
    return Row(tabs).Named("Tabs").Gap(kSmallGap).Do([=](Node& node) {
        auto& bar = node.Add<TabBar>();
        for (int i = 0; i < node.ChildCount(); ++i) {
            node.Child(i).Require<ui::Control>().OnTapped().Add(Bind(bar, [&bar, i] { bar.Select(i); }));
        }
        // Runs before onSelect is attached, so the caller is not told of the opening tab and has
        // to show its content itself.
        bar.Show(0);
        bar.OnSelect().Add(onSelect);
    });
}

Element TextField(const FieldOptions& options) {
    const bool wraps = options.lines > 1;
    // Used for both the typed text and the placeholder, so that the two lie in exactly the same
    // place.
    const auto line = [&](const Words& words) {
        // The side margins keep the caret inside the clipping at either end.
        return (wraps ? Paragraph(words).VAlign(Start) : Label(words)).Align(Start).Cover({6, 0, 6, 0});
    };
    // A fixed height for the number of lines, 3 * 62 = 186 for three; text beyond it is clipped
    // and does not stretch the field.
    const Element window = Element("Window").Clipped().Height(kFieldLineHeight * static_cast<float>(options.lines));

    return Backed("ui/field", Shade::Light, kFieldPadding)
        .Named(options.placeholder.NameOr("Field"))
        .Add(window.FillWidth().Add(line(Plain("")).Named("Text"),
                                    line(options.placeholder).Named("Placeholder").Tint(kHintInk)))
        .Do([=](Node& node) {
            // The path relies on the names "Window" and "Text" given above, as the placeholder's
            // does below.
            Text& text = node.Find("Window/Text")->Require<Text>();
            if (!wraps) {
                TextStyle style = text.Style();
                style.minSize = 0;
                text.SetStyle(style);
            }
            auto& field = node.Add<ui::TextField>();
            field.SetLabels(text, node.Find("Window/Placeholder")->Require<Text>());
            // The localizer is looked up at each call, not captured, so the field follows a change
            // of language.
            field.SetDisplay([](std::string_view typed) { return CurrentLocalizer().Shape(typed); });
            field.SetCharacterLimit(options.limit);
            field.SetMultiLine(wraps);
            if (options.password) field.SetContent(ui::TextField::Content::Password);
            field.SetTakesKeyboardOnShow(options.first);
            field.SetKeepsKeyboardOnSubmit(options.keepsKeyboard);
            field.OnValueChanged().Add(options.onChange);
            field.OnSubmit().Add(options.onSubmit);
            // The mark of refusal, the same in every form.
            field.OnRefusedChanged().Add(Bind(field, [&field](bool refused) {
                // Both branches set both colours, so lifting the refusal restores the usual ink
                // and the untinted paper.
                field.TextLabel().SetColor(refused ? kRefusedInk : kInk);
                field.GetNode().Require<ui::Image>().SetColor(refused ? kRefusedPaper : Color{});
            }));
        });
}

}  // namespace yumbo::look
