// What both invitation screens show.
#pragma once

#include "look/Kit.h"

namespace yumbo::social {

inline constexpr int kInviteReward = 50;

// The illustration, with the reward in the digits of the language.
inline look::Element InvitePicture() {
    using namespace look;
    return Stack(Rays(), Picture("social/invite"), Amount("ui/coins", Digits(kInviteReward), 150).At(Bottom, {0, 10}));
}

}  // namespace yumbo::social
