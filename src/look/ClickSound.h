// The sound of a pressed widget. The kit knows no clips, so the game tells it once what to call.
#pragma once

#include "engine/core/Callback.h"

namespace yumbo::look {

void SetClickSound(Callback<> play);
void PlayClickSound();

}  // namespace yumbo::look
