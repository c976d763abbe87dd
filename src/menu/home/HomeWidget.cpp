/*
 * Puts a widget's picture and its caption's plate into one square of fixed side, and sets the
 * badge at its corner.
 */
#include "menu/home/HomeWidget.h"

#include "look/Lozenge.h"

namespace yumbo {

look::Element HomeWidget(std::string sprite, const look::Element& caption) {
    using namespace look;
    // Both parts are pinned to an edge of the square, not stacked in a column, so the plate cannot
    // push the picture.
    return Element("Widget")
        .Size(kHomeWidgetSide)
        .Add(Picture(std::move(sprite)).Size(160).At(Top), Lozenge("ui/pill", 52, {.size = 34})
                                                               .Named("Plate")
                                                               .Width(kHomeWidgetSide)
                                                               .Pad({12, 0, 12, 2})
                                                               .At(Bottom)
                                                               .Add(caption));
}

look::Element WidgetBadge() { return look::Badge().At(look::TopRight, {4, 4}); }

}  // namespace yumbo
