// The elements that screens are made of; docs/screens.md shows them in use. A name in brackets is the component that
// Element::Into can store from it.
#pragma once

#include <string>
#include <vector>

#include "look/Element.h"
#include "look/Words.h"

namespace yumbo::look {

class Text;

// ---- Containers. Each takes any number of elements and vectors of elements. ----

enum class Arrangement { Row, Column, Stack };
// What lettering stands on: it is ink on light surfaces, and outlined white on all others.
enum class Shade { Light, Dark };

Element Container(Arrangement arrangement);
Element GridOf(int columns);
// A padded column on a sliced sprite.
Element Backed(std::string sprite, Shade shade, Insets padding);

// Mirrored in right-to-left languages.
Element Row(const auto&... children) { return Container(Arrangement::Row).Add(children...); }
Element Column(const auto&... children) { return Container(Arrangement::Column).Add(children...); }
// On top of one another, the first at the back.
Element Stack(const auto&... children) { return Container(Arrangement::Stack).Add(children...); }
Element Grid(int columns, const auto&... children) { return GridOf(columns).Add(children...); }
// Takes the room that is left; Space is of a fixed size.
Element Spacer();
Element Space(float size);

// A coloured frame, as of a popup.
Element Panel(const Tone& tone, const auto&... children) {
    return Backed(tone.SpriteOf("panel"), Shade::Dark, {40, 48, 40, 70}).Add(children...);
}
// A cream slab, as of a list's row. Its Background can also be "ui/row_green", "_blue", "_gold" or "_white".
Element Card(const auto&... children) { return Backed("ui/row", Shade::Light, {28, 20, 28, 34}).Add(children...); }
// A hollow in a card, for a reward or a figure.
Element Slot(const auto&... children) {
    return Backed("ui/slot", Shade::Light, Insets::All(18)).Add(children...).Hug();
}
// A darker hollow in a panel or page.
Element Well(const auto&... children) { return Backed("ui/well", Shade::Dark, Insets::All(kGap)).Add(children...); }
// A coloured band across the screen, holding a row.
Element Bar(const Tone& tone, const auto&... children) {
    return Row(children...).Background(tone.SpriteOf("bar")).Pad({kMargin, 24, kMargin, 44});
}
// A speech bubble whose tail is at Top, Bottom, Left or Right.
Element Bubble(Vec2 tail, const Element& content);

// A column that scrolls and takes the room that is left; in a popup, give it a Height. [ui::ScrollView]
Element Scrolling(Arrangement arrangement, const Element& content);
Element ScrollList(const auto&... rows) { return Scrolling(Arrangement::Column, Column(rows...).Gap(kSmallGap)); }
Element ScrollRow(const auto&... items) { return Scrolling(Arrangement::Row, Row(items...)); }

// ---- Lettering. It shrinks to fit; only a paragraph and a figure's caption wrap. [look::Text, ui::Label] ----

// Outlined white wherever it stands.
Element Title(Words words = {});
Element Outlined(Words words = {});
// These suit their surface.
Element Heading(Words words = {});
Element Label(Words words = {});
Element Caption(Words words = {});
// Over a figure, it takes a second line sooner than shrinking beside the captions of its neighbours.
Element FigureCaption(Words words = {});
Element Paragraph(Words words = {});
Element Number(Words words = {});

// ---- Pictures. [ui::Image] ----

// At its drawn size unless given a Size, Width or Height. Without a sprite it is blank until one is set.
Element Picture(std::string sprite = {});
// A square picture that suits the lettering beside it.
Element Icon(std::string sprite = {});
// Covers the parent, cropped to keep its proportions.
Element Scenery(std::string sprite);
// A plain colour over the parent, which catches taps.
Element Veil(Color color = kBackdrop);
// Slowly turning rays, centred on the parent. Put them before what they stand behind.
Element Rays(float size = 520, Color color = kSunshine.WithAlpha(0.4f));
Element Spinner();

// ---- Controls. A button is named after its text key or icon, and is grey while not interactable. ----

// [ui::Button, look::Skin to change its tone, and the label or the first picture in it]
Element Button(const Tone& tone, Words words, Callback<> action = {});
// For an icon or a price beside the words: Button(Primary, Row(Label("Buy"), Price(Digits(100))), ...).Named("Buy").
Element Button(const Tone& tone, const Element& content, Callback<> action = {});
Element SmallButton(const Tone& tone, Words words, Callback<> action = {});
Element SmallButton(const Tone& tone, const Element& content, Callback<> action = {});
Element IconButton(const Tone& tone, std::string sprite, Callback<> action = {});
Element CloseButton(Callback<> action = {});
Element InfoButton(Callback<> action = {});

// [ui::Toggle]
Element Toggle(bool on, Callback<bool> onChange = {});
// An icon button that is struck through while it is on. [ui::Toggle]
Element MuteToggle(std::string icon, Callback<bool> onChange = {});

// A row of tabs, the first selected. [look::TabBar]
Element Tabs(const std::vector<Words>& titles, Callback<int> onSelect = {});
// One tab, for screens that switch tabs themselves: child 0 is its selected look and child 1 the other. [ui::Button]
Element TabButton(Words title, Callback<> action = {});

struct FieldOptions {
    Words placeholder;
    int limit = 0;  // in UTF-16 units; zero is none
    int lines = 1;  // more than one takes the enter key as a line break
    bool password = false;
    // The first field of a form: it takes the keyboard as its screen opens or comes back to the top.
    bool first = false;
    // A line sent again and again, as in a chat: the enter key sends it and leaves the keyboard with it.
    bool keepsKeyboard = false;
    Callback<std::string> onChange;
    Callback<std::string> onSubmit;
};
// Shapes right-to-left script as it is typed. It is named after its placeholder's key. [ui::TextField]
Element TextField(const FieldOptions& options = {});
// For a field's onSubmit: the enter key does what the form's button does.
template <class Owner, class Result>
Callback<std::string> Submits(Owner& owner, Result (Owner::*action)()) {
    return Bind(owner, [&owner, action](const std::string&) { static_cast<void>((owner.*action)()); });
}

// ---- Read-outs. [the label in them] ----

// The caption is centred on the bar. [ui::Slider]
Element ProgressBar(const Tone& tone = Primary, const Element& caption = {});
// A red disc on the parent's top right corner.
Element Badge(Words words = Shown("!"));
// A dark lozenge with an icon over its leading end, and a plus button if there is something for that to do.
Element Pill(std::string icon, Words words = {}, Callback<> onPlus = {});
Element Timer(Words words = {});
// A coin and an amount.
Element Price(Words amount = {});
// A picture with an amount across its foot, as for a reward. [ui::Image too]
Element Amount(std::string sprite, Words amount = {}, float size = 160);
// A title on a banner.
Element Ribbon(Words title, const Tone& tone = Danger);

// ---- Whole screens. These build at once, on the screen's own node. ----

struct PopupOptions {
    Words title;               // none: no ribbon
    Callback<> onClose;        // none: no close button
    bool silentClose = false;  // onClose plays a sound of its own, or none
    // The back key does what the close button does, unless this is set or the screen gives the key a meaning of its
    // own.
    bool silentBackKey = false;
    Tone tone = Secondary;
    Tone ribbon = Danger;
    bool card = true;  // the body lies on a cream card
    float width = kPopupWidth;
    Ref<Node>* frame = nullptr;  // receives the panel, which is also the node "Popup"
    Ref<Text>* titleLabel = nullptr;
    Ref<Node>* closeButton = nullptr;
};
// A panel in the middle that eases in, scales down where the screen is too small, and keeps taps from what is behind.
// The footer, usually the buttons, stands below the card.
void Popup(Component& screen, const PopupOptions& options, const Element& body, const Element& footer = {});

struct PageOptions {
    Words title;
    Callback<> onClose;
    bool silentBackKey = false;  // as for a popup
    Tone tone = Secondary;
    std::string scenery = "ui/page";  // the picture behind the body
    Ref<Text>* titleLabel = nullptr;
    Ref<Node>* closeButton = nullptr;
};
// A full screen: a title bar, and a body that takes the rest.
void Page(Component& screen, const PageOptions& options, const Element& body, const Element& footer = {});

// A see-through screen, such as a heads-up display. Place its children with At, On and Cover.
void BuildScreen(Component& screen, const Element& content);
void Screen(Component& screen, const auto&... children) { BuildScreen(screen, Stack(children...)); }

}  // namespace yumbo::look
