// The illustration at the head of an event's popup.
#pragma once

#include "look/Kit.h"

namespace yumbo {

// `scene` is drawn 760 by 360. Children stand in its middle unless placed with At or On.
look::Element EventBanner(std::string scene, const auto&... children) {
    return look::Stack(look::Picture(std::move(scene)).Size(760, 360), children...).Size(760, 360);
}

}  // namespace yumbo
