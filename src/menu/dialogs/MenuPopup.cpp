#include "menu/dialogs/MenuPopup.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"

namespace yumbo {

void MenuPopup::OnAreaInitialization() {
    auto& animation = GetNode().GetOrAdd<Animation>();
    if (!animation.HasClip(NAME_ANIMATION)) animation.AddClip(Clip(NAME_ANIMATION).PopOut("Popup", 0, _exitSeconds));
}

Task<> MenuPopup::OnAreaExit() {
    // A hidden screen can be closed too; its clip would wait and play at the next showing.
    if (GetNode().ActiveInHierarchy()) GetNode().Require<Animation>().Play(NAME_ANIMATION);
    if (_waitsForClip) co_await Seconds(_exitSeconds);
}

}  // namespace yumbo
