/*
 * Lays out the footer: the band, the row of power-up slots, each slot, and the gear with its
 * unfolding options. Each LayOut overload builds the nodes for one component and stores the
 * handles that the component's own code works with later. The clips are made here too, under the
 * names the components play them by, so a renamed node or clip has to change on both sides.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/footer/GameOptionPanel.h"
#include "gameflow/hud/footer/GameplayFooterBar.h"
#include "gameflow/hud/footer/PowerUpBound.h"
#include "gameflow/hud/footer/PowerUpPanel.h"
#include "look/Kit.h"
#include "look/PressFeedback.h"
#include "look/Text.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kFooterHeight = 236;
constexpr Vec2 kSlotSize{156, 170};
constexpr Vec2 kGearSize{128, 142};
constexpr float kOptionSpacing = 170;
// The band reaches past the screen's edges, so that shaking it opens no gap.
constexpr float kBleed = 40;
constexpr Color kLockedInk = Color::Hex(0xcfc4f5);

}  // namespace

// Builds both faces of a slot, locked with its unlock level and open with icon and count, each
// covering the whole button. Both handles go to the slot, as the layout itself does not choose
// between them.
void LayOut(PowerUpBound& slot) {
    const int unlockLevel = PowerUpKindOf(slot._powerUpType).unlockLevel;
    const Element locked =
        Column(Picture("ui/lock_pale").Size(70), Label(Digits(unlockLevel)).FontSize(38).Tint(kLockedInk))
            .Gap(0)
            .Pad({0, 12, 0, 26})
            .Background(Night.SpriteOf("tile"));
    const Element count = Badge().On(BottomRight, {-16, 24}).Into(slot._countBadge).Into(slot._countLabel);
    const Element open =
        Stack(Picture().Size(124).On(Middle, {0, 9}).Into(slot._iconSprite), count).Background("ui/tile_cream");
    BuildOn(slot.GetNode(), Stack(locked.Cover().Into(slot._lockedLook), open.Cover().Into(slot._backgroundSprite))
                                .Size(kSlotSize.x, kSlotSize.y)
                                .On(Middle)
                                .OnTap(Bind(slot, &PowerUpBound::OnClick))
                                .With<ui::NameScope>(kHudScope)
                                .Into(slot._powerUpButton));
    // Noted while the slot still stands where the panel built it.
    slot._home = slot.GetNode().Parent();
}

void LayOut(PowerUpPanel& panel) {
    std::vector<Element> slots;
    for (const PowerUpKind& kind : PowerUpKinds()) {
        const Element slot = Widget<PowerUpBound>(kind.name, kind.type);
        // The Stack of fixed size holds the place in the row, so the neighbours do not close up if
        // the slot is moved to another parent.
        slots.push_back(Stack(slot.Into(panel._powerUpBound)).Size(kSlotSize.x, kSlotSize.y));
    }
    // Starts hidden and serves the whole panel, not one slot.
    const Element highlight = Stack(Picture("ui/glow").Size(330).Tint(kSunshine), Rays(380, kPaleInk)).On(Middle);
    BuildOn(panel.GetNode(), Row(slots, highlight.Hidden().Into(panel._highLightParticle)).Gap(18).Hug());
}

void LayOut(GameOptionPanel& panel) {
    const std::array options{
        MuteToggle("ui/sound", Bind(panel, &GameOptionPanel::OnSfxClick))
            .Named("Sound")
            .Silent()
            .Into(panel._sfxToggle),
        MuteToggle("ui/music", Bind(panel, &GameOptionPanel::OnMusicClick)).Named("Music").Into(panel._musicToggle),
        IconButton(Danger, "ui/exit", Bind(panel, &GameOptionPanel::OnQuitGameplay)).Named("Quit")};
    BuildOn(panel.GetNode(), Stack().Size(kGearSize.x, kGearSize.y).On(Middle).With<ui::NameScope>(kHudScope));

    Clip unfold(GameOptionPanel::FADEIN_ANIMATION_NAME);
    Clip fold(GameOptionPanel::FADEOUT_ANIMATION_NAME);
    // The first step is added before use, so the options stand 190, 360 and 530 units above the
    // gear.
    float height = 20;
    for (const Element& option : options) {
        height += kOptionSpacing;
        Node& node = Build(panel.GetNode(), option.Size(kGearSize.x, kGearSize.y).On(Middle, {0, height}).Hidden());
        // Sliding in from minus its own height starts each option at the gear. All take 0.3 s, so
        // the higher ones move faster and they arrive together.
        unfold.Show(node, {{0, true}}).SlideIn(node, {0, -height}, 0, 0.3f);
        // Stays visible until the slide ends at 0.18 s and is only then switched off.
        fold.SlideOut(node, {0, -height}, 0, 0.18f).Show(node, {{0, true}, {0.18f, false}});
    }
    // Built after the options, so the gear is drawn over them while they slide out from behind it.
    Node& gear = Build(panel.GetNode(), IconButton(Secondary, "ui/gear", Bind(panel, &GameOptionPanel::OnOptionClick))
                                            .Named("Options")
                                            .Size(kGearSize.x, kGearSize.y));
    // Only the button's first child turns; the button's own node stays upright. The folding clip
    // starts at -90, where this one ends.
    unfold.Rotate(gear.Child(0), {{0, 0}, {0.3f, -90}});
    fold.Rotate(gear.Child(0), {{0, -90}, {0.18f, 0}});
    panel._animation = panel.GetNode().Add<Animation>().AddClip(unfold).AddClip(fold);
}

void LayOut(GameplayFooterBar& bar) {
    // The outer Stack keeps the gear's size reserved in the band while the open panel is lifted
    // onto the black panel, and it is the parent the panel returns to.
    const Element options = Stack(Widget<GameOptionPanel>("OptionPanel").Into(bar._gameOptionPanel));
    // The padding makes up for the overhang: 70 at the sides less 40 beyond the edge leaves the
    // content 30 inside the screen, and 48 less 40 leaves 8 at the bottom.
    const Element band =
        Row(Widget<PowerUpPanel>("PowerUps").Into(bar._powerUpPanel), Spacer(), options.Size(kGearSize.x, kGearSize.y))
            .Named("Band")
            .Background(Secondary.SpriteOf("bar"))
            .Gap(0)
            .Pad({kBleed + 30, 30, kBleed + 30, kBleed + 8})
            .Cover({-kBleed, 0, -kBleed, -kBleed})
            .Into(bar._background);
    BuildOn(bar.GetNode(), Stack(band).Height(kFooterHeight).FillWidth().At(Bottom));

    // 236 + 40 = 276 units down, so the bar is gone with some room to spare.
    constexpr Vec2 kOutOfSight{0, -kFooterHeight - kBleed};
    // The shake has a layer of its own, apart from the two slides. Its largest offset is 12 units,
    // well within the 40 of overhang.
    bar._animation =
        bar.GetNode()
            .Add<Animation>()
            .AddClip(Clip(GameplayFooterBar::DOWN_BAR_IN_ANIMATION).SlideIn("", kOutOfSight))
            .AddClip(Clip(GameplayFooterBar::DOWN_BAR_OUT_ANIMATION).SlideOut("", kOutOfSight))
            .AddClip(
                Clip(GameplayFooterBar::kShakeClip)
                    .OnLayer(1)
                    .Move("Band", {{0, {0, 0}}, {0.05f, {8, -12}}, {0.12f, {-7, 9}}, {0.2f, {4, -5}}, {0.3f, {0, 0}}}));
}

}  // namespace yumbo
