/*
 * Makes the small read-outs: progress bars, badges, pills, prices, amounts and ribbons. Most put a
 * label on a sprite and give it the outline or size that suits the sprite; Pill and Timer share
 * PillOf.
 */
#include "engine/ui/Slider.h"
#include "look/Lozenge.h"

namespace yumbo::look {
namespace {

constexpr float kBarHeight = 60;
// Leaves 60 - 2 * 6 = 48 units of height for the fill.
constexpr float kBarRim = 6;
constexpr float kBadgeSize = 68;
constexpr float kRibbonHeight = 166;
constexpr float kRibbonWidth = 792;
constexpr Color kPillTint = Color::White().WithAlpha(0.7f);

// Needs the ui::Image to be there already, so it follows the Picture or Background that makes it.
void ScaleToHeight(Node& node) { node.Require<ui::Image>().SetScalesToHeight(true); }

// The icon and the button stand on the ends of the lozenge, which is a sibling behind them.
Element PillOf(float height, float fontSize, std::string icon, Words words, const Element& end) {
    // The icon is taller than the lozenge and sets the row's height. For a height of 88 it is
    // 114.4, so the rim is 13.2 on each side and the back, inset by it, comes out at 88 again.
    const float iconSize = height * 1.3f;
    const float rim = (iconSize - height) / 2;
    const Element back = Picture("ui/pill").Named("Back").Tint(kPillTint).SetUp(ScaleToHeight);
    // The back comes first so that it is drawn behind the rest. Without an end, a space of a third
    // of the height keeps the words off the rounded edge.
    return Row(back.Cover({rim, rim, rim, rim}), Picture(std::move(icon)).Named("Icon").Size(iconSize),
               Label(words).FontSize(fontSize).MinSize(height * 1.5f, 0).Grow(), end ? end : Space(height / 3))
        .SetUp([](Node& node) { node.Add<Surface>(Lettering{}); })
        .Named("Pill")
        .Hug()
        .Gap(kSmallGap);
}

}  // namespace

// The fill has to stay the first child: the last step hands child 0 to the slider, and can do so
// only once the children exist.
Element ProgressBar(const Tone& tone, const Element& caption) {
    return Element("Progress",
                   [](Node& node) {
                       node.Add<ui::Slider>();
                       node.Add<Surface>(Lettering{.size = kCaptionSize});
                   })
        .Background("ui/track")
        .SetUp(ScaleToHeight)
        .Height(kBarHeight)
        .MinSize(220, 0)
        .FillWidth()
        .Pad(kBarRim)
        .Add(Picture(tone.SpriteOf("fill")).Named("Fill").SetUp(ScaleToHeight), caption.Cover({16, -4, 16, 0}))
        .Do([](Node& node) { node.Require<ui::Slider>().SetFill(ui::RectOf(node.Child(0))); });
}

// As wide as it is high at the least, so a single character sits in a disc and longer words
// stretch it. Taps pass to the control it marks.
Element Badge(Words words) {
    return Lozenge("ui/badge", kBadgeSize, {.outline = Danger.outline, .size = kCaptionSize})
        .Named("Badge")
        .MinSize(kBadgeSize, 0)
        .Pad({16, 0, 16, 2})
        .IgnoresTaps()
        .On(TopRight, {-14, -14})
        .Add(Label(words));
}

Element Pill(std::string icon, Words words, Callback<> onPlus) {
    // Without an action the element stays empty, and PillOf puts a space there instead.
    const Element plus = onPlus ? IconButton(Primary, "ui/plus", onPlus).Size(84, 94) : Element();
    return PillOf(88, 52, std::move(icon), std::move(words), plus);
}

Element Timer(Words words) { return PillOf(64, kCaptionSize, "ui/clock", std::move(words), {}).Named("Timer"); }

Element Price(Words amount) { return Row(Icon("ui/coin"), Label(amount)).Named("Price").Hug().Gap(kSmallGap); }

Element Amount(std::string sprite, Words amount, float size) {
    // A size of 160 gives lettering of 51.2; below about 106 the least size of 34 takes over. The
    // amount may be a quarter wider than the picture.
    const float fontSize = std::max(34.0f, size * 0.32f);
    return Picture(std::move(sprite))
        .Named("Amount")
        .Size(size)
        .Add(Outlined(amount).FontSize(fontSize).MaxWidth(size * 1.25f).On(Bottom, {0, fontSize * 0.3f}));
}

// The label is named "Title" whatever its text key, and the width is a default that Popup
// replaces.
Element Ribbon(Words title, const Tone& tone) {
    return Lozenge(tone.SpriteOf("ribbon"), kRibbonHeight, {.outline = tone.outline})
        .Named("Ribbon")
        .Width(kRibbonWidth)
        .Pad({116, 4, 116, 32})
        .Add(Title(title).Named("Title"));
}

}  // namespace yumbo::look
