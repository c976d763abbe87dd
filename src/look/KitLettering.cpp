/*
 * Makes every kind of lettering through Lettered, which combines a Typeface with the Lettering of
 * the surface the node stands on. The functions below differ just in the Typeface they pass and,
 * for a paragraph, in a greatest width.
 */
#include "look/Kit.h"
#include "look/Surface.h"
#include "look/Text.h"

namespace yumbo::look {
namespace {

constexpr float kOutline = 0.1f;
constexpr float kDrop = 0.06f;
constexpr float kWidestParagraph = 980;

// What a kind of lettering asks for; the surface decides the rest.
struct Typeface {
    float size = 0;  // zero: the surface's
    Color ink = kInk;
    Color onDark = Color::White();
    bool alwaysOutlined = false;
    bool wraps = false;
};

Element Lettered(std::string name, Words words, Typeface face) {
    // The surface is consulted once, as the node is built, so the node must already be in its
    // place in the tree. A text key, if there is one, takes precedence over the given name.
    return Element(words.NameOr(std::move(name)), [=](Node& node) {
        const Lettering lettering = Surface::LetteringAt(node);
        const bool outlined = face.alwaysOutlined || !lettering.onLight;
        Text& text = node.Add<Text>(TextStyle{.wrap = face.wraps,
                                              .outline = outlined ? kOutline : 0,
                                              .drop = outlined ? kDrop : 0,
                                              .outlineColor = lettering.outline});
        // The ink follows the outline, not the surface: a Title on a cream card is outlined and
        // therefore white.
        text.SetColor(outlined ? face.onDark : face.ink);
        // A Label in a small button has size 0 here and so takes that button's 48.
        text.SetFontSize(face.size > 0 ? face.size : lettering.size);
        text.Set(words);
    });
}

}  // namespace

Element Title(Words words) { return Lettered("Title", words, {.size = kTitleSize, .alwaysOutlined = true}); }
Element Outlined(Words words) { return Lettered("Label", words, {.alwaysOutlined = true}); }
Element Heading(Words words) { return Lettered("Heading", words, {.size = kHeadingSize}); }
Element Label(Words words) { return Lettered("Label", words, {}); }
Element Number(Words words) { return Lettered("Number", words, {.size = kNumberSize}); }

Element Caption(Words words) {
    return Lettered("Caption", words, {.size = kCaptionSize, .ink = kSoftInk, .onDark = kPaleInk});
}

Element FigureCaption(Words words) {
    return Lettered("Caption", words, {.size = kCaptionSize, .ink = kSoftInk, .onDark = kPaleInk, .wraps = true});
}

Element Paragraph(Words words) { return Lettered("Paragraph", words, {.wraps = true}).MaxWidth(kWidestParagraph); }

}  // namespace yumbo::look
