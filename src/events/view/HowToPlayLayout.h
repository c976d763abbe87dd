// The sheet that explains an event in three pictured steps. A tap anywhere continues.
#pragma once

#include <array>

#include "engine/anim/Clip.h"
#include "look/Element.h"
#include "look/Words.h"

namespace yumbo {

struct HowToPlayStep {
    look::Element picture;  // About 280 square.
    look::Words caption;
};

// When the clip from HowToPlayClip has brought in the last step.
inline constexpr float kHowToPlaySeconds = 1.3f;

// Covers its parent and is the button "TapToContinue". What it shows is the node "Popup". [ui::Button]
look::Element HowToPlay(const std::array<HowToPlayStep, 3>& steps, look::Words description, Callback<> onTap);
look::Element HowToPlay(const std::array<HowToPlayStep, 3>& steps, const look::Element& note, Callback<> onTap);
Clip HowToPlayClip(std::string name);

// The first step of every event: a cube under three stars.
look::Element WonLevelPicture();

}  // namespace yumbo
