/*
 * Keeps a popup's callback until the screen has left the stack, then calls it once, and plays an
 * optional exit clip before closing.
 */
#include "events/view/GameEventScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {
namespace {

constexpr float kExitSeconds = 0.15f;

}  // namespace

void GameEventScreen::CallWhenClosed(Callback<> doneCallBack) {
    if (!IsOnStack()) return doneCallBack();
    // The new callback is stored before the displaced one runs, so the earlier caller is released
    // too. An empty one changes nothing.
    if (doneCallBack) std::exchange(_doneCallBack, std::move(doneCallBack))();
}

bool GameEventScreen::IsOnStack() const { return Screens().IsScreenInList(GetNode().Name()); }

void GameEventScreen::LeaveByClip(std::string name) {
    _exitClip = std::move(name);
    GetNode().GetOrAdd<Animator>().AddClip(Clip(_exitClip).PopOut("Popup", 0, kExitSeconds));
    GetNode().Require<Animator>().SetPlaysAutomatically(false);
}

Task<> GameEventScreen::OnAreaClosing() {
    if (_exitClip.empty() || !GetNode().ActiveInHierarchy()) co_return;
    GetNode().Require<Animator>().Play(_exitClip);
    co_await Seconds(kExitSeconds);
}

Task<> GameEventScreen::ReplaceWith(std::string name) {
    // Taken before Close; otherwise OnAreaExit would call it and the chain would move on before
    // the next screen is up.
    const Callback<> doneCallBack = TakeDoneCallBack();
    co_await Close();
    (co_await Screens().ShowAsync<GameEventScreen>(name))->CallWhenClosed(doneCallBack);
}

Task<> GameEventScreen::OnAreaExit() {
    // Still on the stack means merely covered, so the callback is kept.
    if (!IsOnStack()) std::exchange(_doneCallBack, {})();
    co_return;
}

// Whoever clears the whole stack starts the menu afresh.
void GameEventScreen::OnAreaForceExit() { _doneCallBack = {}; }

}  // namespace yumbo
