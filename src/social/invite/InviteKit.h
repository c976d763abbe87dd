// What both invitation screens show.
#pragma once

#include "look/Kit.h"

namespace yumbo::social {

inline constexpr int kInviteReward = 50;

// The illustration, with the reward in the digits of the language. Its mirror image has the friend who sends the
// invitation on the side where reading begins in right-to-left languages.
inline look::Element InvitePicture(bool isMirrored = false) {
    using namespace look;
    const auto face = [isMirrored](Node& node) { node.SetLocalScale({isMirrored ? -1.0f : 1.0f, 1}); };
    return Stack(Rays(), Picture("social/invite").Do(face),
                 Amount("ui/coins", Digits(kInviteReward), 150).At(Bottom, {0, 10}));
}

}  // namespace yumbo::social
