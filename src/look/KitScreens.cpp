/*
 * Builds whole screens on a component's own node. Popup and Page assemble their elements first,
 * then pass them to BuildScreen, which builds them at once and fills the references the caller
 * asked for. The close button's reference is filled in the same way, so the back key is connected
 * last.
 */
#include "engine/core/Time.h"
#include "engine/ui/NameScope.h"
#include "look/BackKey.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Surface.h"
#include "look/Text.h"

namespace yumbo::look {
namespace {

constexpr float kFrameSide = 40;
constexpr float kFrameBottom = 70;
constexpr float kRoomForRibbon = 130;
// Taken off both sides, so the ribbon is 108 units narrower than the panel.
constexpr float kRibbonInset = 54;
// Around the panel: for the ribbon and the close button, which stick out, and a little air.
constexpr Insets kPopupMargins{24, 90, 24, 50};
constexpr float kTitleBarHeight = 200;
constexpr float kRoomForClose = 170;

constexpr Color kLowerScreenShade = kBackdrop.WithAlpha(0.55f);
constexpr float kShadeSeconds = 0.15f;

// The backdrop lies behind all popups, so one that opens over another screen has to dim that screen itself.
class ShadeOverLowerScreens final : public Component {
    // Starts clear, so the shade fades in and does not flash over a popup that has no screen below
    // it.
    void OnEnable() override { GetNode().SetOpacity(0); }

    // Checked every frame, because screens below can open or close while this one stays. At 60
    // frames a second each step is about 0.11, so a full fade takes 9 frames.
    void LateUpdate() override {
        Node& veil = GetNode();
        // The veil's parent is the screen's node, because the outermost Stack is built on that
        // node itself. Another layer between them would make the search look at the wrong
        // siblings.
        const float target = HasScreenBelow(*veil.Parent()) ? 1 : 0;
        if (veil.Opacity() != target)
            veil.SetOpacity(MoveTowards(veil.Opacity(), target, Time::UnscaledDelta() / kShadeSeconds));
    }

    // Siblings are visited from the back, and the loop ends at the screen itself, so those in
    // front do not count. BuildScreen's NameScope is what tells a screen from other nodes;
    // inactive ones are passed over.
    static bool HasScreenBelow(const Node& screen) {
        if (!screen.Parent()) return false;
        for (const Node* sibling : screen.Parent()->Children()) {
            if (sibling == &screen) break;
            if (sibling->ActiveSelf() && sibling->Get<ui::NameScope>()) return true;
        }
        return false;
    }
};

// A null target means the caller does not want the reference, and the element is returned
// unchanged.
template <class T>
Element StoredIn(Ref<T>* target, const Element& element) {
    return target ? element.Into(*target) : element;
}

// The close button, kept in `kept` too, so that the back key can press it.
Element CloseOf(const auto& options, Ref<Node>& kept) {
    // Asking for the reference is enough to get a button, even without an onClose. With neither,
    // `kept` stays empty and GiveBackKeyTo does nothing.
    if (!options.onClose && !options.closeButton) return {};
    return StoredIn(options.closeButton, CloseButton(options.onClose)).Into(kept);
}

// Call it after the screen is built, when the reference is filled. A BackKey that the screen has
// added beforehand is left in charge.
void GiveBackKeyTo(Component& screen, const Ref<Node>& closeButton, bool silent) {
    if (closeButton && !silent && !screen.GetNode().Get<BackKey>()) screen.GetNode().Add<BackKey>(closeButton);
}

}  // namespace

void BuildScreen(Component& screen, const Element& content) {
    // A NameScope that is already on the node is kept.
    screen.GetNode().GetOrAdd<ui::NameScope>();
    BuildOn(screen.GetNode(), content.Cover());
}

void Popup(Component& screen, const PopupOptions& options, const Element& body, const Element& footer) {
    Ref<Node> closeButton;
    // Asking for the title's label also brings the ribbon, so that a title can be set later.
    const bool titled = !options.title.IsEmpty() || options.titleLabel;
    const Element ribbon = Ribbon(options.title, options.ribbon).Width(options.width - 2 * kRibbonInset);
    // This Pad replaces the one from Panel: 130 at the top makes room for the ribbon, 48 is enough
    // without it. The ribbon and the close button come last, so they are drawn over the card.
    const Element frame =
        Panel(options.tone)
            .Named("Popup")
            .Width(options.width)
            .Pad({kFrameSide, titled ? kRoomForRibbon : kFrameSide + 8, kFrameSide, kFrameBottom})
            .Gap(44)
            .With<Appear>()
            .Add(options.card ? Backed("ui/card", Shade::Light, Insets::All(kMargin)).Add(body) : body, footer,
                 titled ? StoredIn(options.titleLabel, ribbon).On(Top, {0, -13}) : Element(),
                 (options.silentClose ? CloseOf(options, closeButton).Silent() : CloseOf(options, closeButton))
                     .On(TopRight, {-40, -36}));
    // The margins lie inside what is fitted, so the parts that stick out of the panel are scaled
    // with it and stay on the screen.
    const Element fit = Element("Fit", [](Node& node) {
                            node.Add<ui::FitLayout>();
                        }).Add(Stack(StoredIn(options.frame, frame)).Pad(kPopupMargins));
    // The veil ignores taps because it may be fully clear; the Stack around it stops them whether
    // the shade shows or not.
    BuildScreen(screen,
                Stack(Veil(kLowerScreenShade).IgnoresTaps().With<ShadeOverLowerScreens>(), fit.Cover()).BlocksTaps());
    GiveBackKeyTo(screen, closeButton, options.silentBackKey);
}

void Page(Component& screen, const PageOptions& options, const Element& body, const Element& footer) {
    Ref<Node> closeButton;
    // Padding of 170 on both sides, not just beside the close button, keeps the title in the
    // middle. The bar has its own Surface so that the title's outline matches the page's tone.
    const Element titleBar =
        Bar(options.tone, StoredIn(options.titleLabel, Title(options.title).Named("Title")),
            CloseOf(options, closeButton).At(Right, {-kMargin, 10}))
            .Named("TitleBar")
            .Height(kTitleBarHeight)
            .Pad({kRoomForClose, 20, kRoomForClose, 44})
            .SetUp([outline = options.tone.outline](Node& node) { node.Add<Surface>(Lettering{.outline = outline}); });
    // The body grows and the footer keeps its own height, which holds the footer at the bottom.
    const Element content = Column(body.Grow(), footer).Named("Body").Grow().Pad(kMargin, kGap);
    // From back to front: a plain colour that also catches taps, the scenery, then the page, which
    // alone has the Appear motion.
    BuildScreen(screen, Stack(Veil(kPageColor), Scenery(options.scenery),
                              Column(titleBar, content).Named("Page").Gap(0).Cover().With<Appear>(0.0f, 1.0f)));
    GiveBackKeyTo(screen, closeButton, options.silentBackKey);
}

}  // namespace yumbo::look
