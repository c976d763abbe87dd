#include "events/view/GameEventScreen.h"

#include "engine/scene/Node.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {

void GameEventScreen::CallWhenClosed(Callback<> doneCallBack) {
    if (!IsOnStack()) return doneCallBack();
    if (doneCallBack) std::exchange(_doneCallBack, std::move(doneCallBack))();
}

bool GameEventScreen::IsOnStack() const { return Screens().IsScreenInList(GetNode().Name()); }

Task<> GameEventScreen::Close() {
    if (!IsOnStack()) co_return;
    // Afterwards, so that the next popup finds the stack at rest.
    const Callback<> done = std::exchange(_doneCallBack, {});
    co_await Screens().CloseAsync(GetNode().Name());
    done();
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
