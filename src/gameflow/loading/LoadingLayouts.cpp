/*
 * Builds the loading screen, the download screen and the start-up picture from shared pieces.
 * Splash lays a column of logo, illustration and further parts over the scenery, and AddFades
 * gives the two screens their show and hide clips. Parts that change later are kept in the
 * screen's Refs through Into, while the rest are built and left alone. The start-up picture has no
 * screen class behind it and gets no fades.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "gameflow/loading/DownloadScreen.h"
#include "gameflow/loading/HoppingCubes.h"
#include "gameflow/loading/LoadingScreen.h"
#include "gameflow/loading/StartUpPicture.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "player/localization/LocalizeInStart.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kLogoWidth = 760;
constexpr float kCubeSize = 72;

Element Illustration(const Element& picture) {
    return Stack(Rays(980, Color::White().WithAlpha(0.35f)), picture.Size(720, 600).With<Breathe>(0.015f));
}

// The scenery with a column on it, scaled down where the screen is low.
Element Splash(const Element& scenery, const Element& column) {
    const Element fit = Element("Fit", [](Node& node) { node.Add<ui::FitLayout>(); });
    // Taps stop here and do not reach what the splash covers.
    return Stack(scenery, fit.Cover().Add(column.Gap(50).Width(940).Pad(kGap, 70))).BlocksTaps();
}

// hideSeconds has to agree with the wait in the screen's OnExit, which is 0.5 for LoadingScreen
// and 0.3 for DownloadScreen. A longer fade would be cut off.
Animation& AddFades(Node& screen, float hideSeconds) {
    return screen.Add<Animation>()
        .Autoplay(Clip("LoadingShow").FadeIn("", 0, 0.2f))
        .AddClip(Clip(kLoadingHideClip).FadeOut("", 0, hideSeconds));
}

}  // namespace

void LayOut(LoadingScreen& screen) {
    std::vector<Element> pages;
    // Pages are added in slot order, 0 to 10, because Init finds a page by its slot in _textPages.
    // Only page 5, the first of the menu-to-game slots, starts visible, and Init then makes its
    // own choice.
    for (int slot = 0; slot < LoadingScreen::kSlotCount; ++slot) {
        pages.push_back(Column(Heading(fmt::format("LoadingTitle{}", slot)),
                               Paragraph(fmt::format("LoadingText{}", slot)).FontSize(44).Tint(kSoftInk))
                            .Gap(kSmallGap)
                            .Hidden(slot != LoadingScreen::kMenuToGame.first)
                            .Into(screen._textPages));
    }
    // Scenery, logo and illustration go into Refs because Init replaces their sprites, so the
    // pictures named here are only what shows before that.
    BuildScreen(screen, Splash(Scenery("loading/meadow").Into(screen._scenery),
                               Column(Picture("loading/logo").Width(kLogoWidth).Into(screen._logo),
                                      Illustration(Picture("loading/tip_match").Into(screen._loadingImage)),
                                      Card(pages).Pad({44, 30, 44, 44}).MinSize(0, 270), HoppingCubes(kCubeSize))));
    screen._animation = AddFades(screen.GetNode(), 0.5f);
}

void LayOut(DownloadScreen& screen) {
    // Only the description, slider and detail line are kept, as the pictures stay the same here.
    BuildScreen(screen,
                Splash(Scenery("loading/meadow"),
                       Column(Picture("loading/logo").Width(kLogoWidth), Illustration(Picture("loading/tip_rocket")),
                              Card(Paragraph("DownloadingContent").Into(screen._descriptionText),
                                   ProgressBar().Into(screen._slider), Caption().Into(screen._sliderDetailText))
                                  .Pad(44))));
    screen._animationScreen = AddFades(screen.GetNode(), 0.3f);
}

void BuildStartUpPicture(Node& canvas) {
    // The title is given no text key here. LocalizeInStart is added once the node exists, because
    // it needs the node's Text component.
    const Element loading = Title().Do([](Node& node) { node.Add<LocalizeInStart>(node.Require<Text>()); });
    Build(canvas,
          Splash(Scenery("loading/meadow"), Column(Picture("loading/logo"), Illustration(Picture("loading/win_party")),
                                                   loading, HoppingCubes(kCubeSize)))
              .Cover());
}

}  // namespace yumbo
