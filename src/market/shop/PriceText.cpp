/*
 * Joins the unit, the gap and the price, which llround takes to the nearest whole number, so that
 * 15899.5 reads as 15,900 in English.
 */
#include "market/shop/PriceText.h"

#include <cmath>

#include "framework/locator/CServiceLocator.h"
#include "look/Localizer.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

look::Words PriceText(std::string_view gap, double price) {
    const look::Localizer& texts = look::CurrentLocalizer();
    const std::string unit = texts.Shape(texts.TextOf(Service<IMainMenuManagement>().MarketUnit()));
    return look::Digits(fmt::format("{}{}{}", unit, gap, look::GroupedFigure(std::llround(price))));
}

}  // namespace yumbo
