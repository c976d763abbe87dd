/*
 * Sets the button click sound, then registers screens and tutorials; the audio manager is looked
 * up at each click.
 */
#include "gameflow/RegisterGameflow.h"

#include "gameflow/RegisterLevelScreens.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/tutorial/RegisterTutorials.h"
#include "look/ClickSound.h"

namespace yumbo {

void RegisterGameflow() {
    look::SetClickSound(Unowned([] { PlaySound(EClipName::ButtonClick); }));
    RegisterLevelScreens();
    RegisterTutorials();
}

}  // namespace yumbo
