/*
 * Makes pictures as nodes with a ui::Image; Icon, Scenery, Rays and Spinner are a Picture with
 * size, fit or motion added.
 */
#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Surface.h"

namespace yumbo::look {
namespace {

// Beside lettering of size 48 an icon is 60 units square.
constexpr float kIconToLettering = 1.25f;
// In degrees a second.
constexpr float kRaysSpeed = 14;
constexpr float kSpinnerSpeed = 300;
// Pictures that point the way of reading, and so turn round where it runs from the right.
constexpr std::string_view kPointingForwards[] = {"ui/send"};

}  // namespace

Element Picture(std::string sprite) {
    return Element("Picture", [=](Node& node) {
        auto& image = node.Add<ui::Image>(Sprite(sprite));
        // Lets taps through to the control that a picture decorates.
        image.SetBlocksPointer(false);
        image.SetMirrorsWithLayout(std::ranges::find(kPointingForwards, sprite) != std::end(kPointingForwards));
    });
}

// Sized as it is built, since the lettering size depends on the surface it ends up on.
Element Icon(std::string sprite) {
    return Picture(std::move(sprite)).Named("Icon").SetUp([](Node& node) {
        ui::RectOf(node).SetSize(Vec2{Surface::LetteringAt(node).size * kIconToLettering});
    });
}

Element Scenery(std::string sprite) {
    return Picture(std::move(sprite)).Named("Scenery").Cover().SetUp([](Node& node) {
        node.Require<ui::Image>().SetFit(ui::Image::Fit::Cover);
    });
}

// Not made from Picture, which would let taps through to what is behind.
Element Veil(Color color) {
    return Element("Veil", [=](Node& node) { node.Add<ui::Image>(color); }).Cover();
}

Element Rays(float size, Color color) {
    return Picture("ui/rays").Named("Rays").Size(size).Tint(color).On(Middle).With<Spin>(kRaysSpeed);
}

Element Spinner() { return Picture("ui/spinner").Named("Spinner").With<Spin>(kSpinnerSpeed); }

}  // namespace yumbo::look
