/*
 * Builds the menu's top bar and the insides of its three panels. For each panel a node gets its
 * component, and the LayOut overload for that type then builds the children and fills the panel's
 * fields. The lives and coin panels share one design, Counter, whose tap goes to the panel's
 * OnClick. Clips find their nodes by name, so "Coin" and "Icon" must stay the same in the clip and
 * in the tree.
 */
#include "menu/header/HeaderLayout.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "menu/frame/MenuMetrics.h"
#include "menu/header/MainMenuCoinPanel.h"
#include "menu/header/MainMenuLivesPanel.h"
#include "menu/header/MainMenuSetting.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kIconSize = 124;

// A dark lozenge between an icon and a plus. The whole of it is one button.
Element Counter(const Element& icon, const Element& label, Callback<> action) {
    const Element plus = Picture("ui/tile_green").Size(84, 94).Add(Picture("ui/plus").Size(58).On(Middle, {0, 7}));
    // Only the label grows, so the icon and the plus keep to the two ends whatever the text says.
    return Row(Picture("ui/pill").Tint(Color::White().WithAlpha(0.62f)).Cover({40, 18, 14, 18}), icon.Size(kIconSize),
               label.Grow(), plus.Do([](Node& node) { node.Require<ui::Image>().SetScalesToHeight(true); }))
        .Gap(6)
        .OnTap(std::move(action));
}

ParticleSettings CoinShower() {
    return {.sprites = {Sprite("ui/coin"), Sprite("ui/coin"), Sprite("ui/sparkle")},
            .rate = 16,
            .duration = 1.7f,
            .playOnEnable = false,
            .radius = {-420, -340},
            .lifetime = 0.5f,
            .direction = {60, 120},
            .speed = {700, 780},
            .size = {56, 80},
            .flutter = 1.5f,
            .fadeIn = 0.25f,
            .fadeOut = 0.1f};
}

}  // namespace

void LayOut(MainMenuLivesPanel& panel) {
    // The unlimited picture covers the heart and its number, and stays hidden until ShowCount
    // swaps the two.
    const Element heart = Picture("ui/heart")
                              .Add(Outlined().FontSize(54).On(Middle, {0, 6}).Into(panel._livesCountText),
                                   Picture("ui/heart_unlimited").Cover().Into(panel._unlimitSprite).Hidden());
    BuildOn(panel.GetNode(), Counter(heart, Label().Height(88).Into(panel._remainingTimeText),
                                     Bind(panel, &MainMenuLivesPanel::OnClick)));
}

void LayOut(MainMenuCoinPanel& panel) {
    const Element coin = Picture("ui/coin").Named("Coin").Add(
        Element("Shower").On(Middle).With<ParticleSystem>(CoinShower()).Into(panel._coinParticle));
    BuildOn(panel.GetNode(),
            Counter(coin, Label().FontSize(56).Into(panel._coinCountLabel), Bind(panel, &MainMenuCoinPanel::OnClick)));
    // Four pulses of 0.2 seconds, starting at 0, 0.2, 0.4 and 0.6. The panel plays them from its
    // first tick, so they fill the time up to the fifth and last one.
    Clip beat("Count");
    for (int tick = 0; tick < 4; ++tick) beat.Pulse("Coin", 0.2f * static_cast<float>(tick), 0.2f, 1.2f);
    panel.GetNode().Add<Animation>().AddClip(std::move(beat));
}

void LayOut(MainMenuSetting& setting) {
    // Silent, because OnClickSetting plays the click itself.
    BuildOn(setting.GetNode(),
            IconButton(Secondary, "ui/gear", Bind(setting, &MainMenuSetting::OnClickSetting)).Silent());
    setting.GetNode().Add<Animation>().AddClip(Clip("PressSettingButton").Rotate("Icon", {{0, 90}, {0.3f, 0}}));
}

namespace {

template <class Panel>
Element HeaderPanel(std::string name) {
    // LayOut must have filled the fields before the panel's Awake runs, since Awake already writes
    // to the labels.
    return Element(std::move(name), [](Node& node) { LayOut(node.Add<Panel>()); });
}

}  // namespace

Element MenuHeader() {
    // Of equal widths whatever they say, so that nothing shifts while a timer ticks.
    const auto shared = [](const Element& panel) { return panel.Width(340).Grow(); };
    return Row(shared(HeaderPanel<MainMenuLivesPanel>("Lives")), shared(HeaderPanel<MainMenuCoinPanel>("Coins")),
               Space(0), HeaderPanel<MainMenuSetting>("Settings"))
        .Named("Header")
        .Height(kMenuHeaderHeight)
        .Pad({28, 20, 38, 20});
}

}  // namespace yumbo
