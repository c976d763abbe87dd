/*
 * Keeps one callback in Local storage: SetClickSound replaces it, and PlayClickSound calls the one
 * set last.
 */
#include "look/ClickSound.h"

#include "engine/core/Local.h"

namespace yumbo::look {
namespace {

struct ClickSound {
    Callback<> play;
};

}  // namespace

void SetClickSound(Callback<> play) { Local<ClickSound>().play = std::move(play); }
void PlayClickSound() { Local<ClickSound>().play(); }

}  // namespace yumbo::look
