// Screens that between them use the whole kit, for tests and for looking at.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo::samples {

void LevelWon(Component& screen);
void Form(Component& screen);
void Showcase(Component& screen);

}  // namespace yumbo::samples
