#include "events/view/GameEventScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {
namespace {

constexpr float kExitSeconds = 0.15f;

// In this order, so that the next popup finds the stack at rest. Not the screen's own task: closing may destroy it.
Task<> CloseThenCall(std::string name, Callback<> done) {
    co_await Screens().CloseAsync(name);
    done();
}

}  // namespace

void GameEventScreen::CallWhenClosed(Callback<> doneCallBack) {
    if (!IsOnStack()) return doneCallBack();
    if (doneCallBack) std::exchange(_doneCallBack, std::move(doneCallBack))();
}

bool GameEventScreen::IsOnStack() const { return Screens().IsScreenInList(GetNode().Name()); }

void GameEventScreen::LeaveByClip(std::string name) {
    _exitClip = std::move(name);
    GetNode().GetOrAdd<Animator>().AddClip(Clip(_exitClip).PopOut("Popup", 0, kExitSeconds));
    GetNode().Require<Animator>().SetPlaysAutomatically(false);
}

Task<> GameEventScreen::Close() {
    if (_isLeaving || !IsOnStack()) co_return;
    if (!_exitClip.empty() && GetNode().ActiveInHierarchy()) {
        _isLeaving = true;
        GetNode().Require<Animator>().Play(_exitClip);
        co_await Seconds(kExitSeconds);
        _isLeaving = false;
        if (!IsOnStack()) co_return;
    }
    co_await CloseThenCall(GetNode().Name(), std::exchange(_doneCallBack, {}));
}

Task<> GameEventScreen::ReplaceWith(std::string name) {
    const Callback<> doneCallBack = TakeDoneCallBack();
    co_await Close();
    (co_await Screens().ShowAsync<GameEventScreen>(name))->CallWhenClosed(doneCallBack);
}

Task<> GameEventScreen::OnExit() {
    co_await FUIElement::OnExit();
    if (!IsOnStack()) std::exchange(_doneCallBack, {})();
}

// Whoever clears the whole stack starts the menu afresh.
void GameEventScreen::ForceExit() {
    _doneCallBack = {};
    FUIElement::ForceExit();
}

}  // namespace yumbo
